#pragma once
// Replacing a file whole and atomically: either the new content is there, or
// the old file is left untouched. The new file keeps the old one's owner,
// group and mode, so running the game once as root does not take a user's
// file away from them; a file whose mode grants no write permission is
// never replaced, by anyone.

#include <functional>
#include <string>

namespace vh {

// Writes content over path through a temporary file beside it. Returns why
// the file could not be written, or an empty text when it was. Leftovers of
// earlier replacements that were killed half way are removed first. A link
// stays a link: the file it leads to is written, when that file's folder
// exists; never the folder.
std::string replaceFile(const std::string& path, const std::string& content);

struct Created {
    std::string path;     // the file written
    std::string problem;  // why none was, or an empty text
};

// Writes content whole as a new file in folder, under the first of the
// names nameAt(1), nameAt(2), ... that nothing holds. The name is claimed
// with the content already in place, so no other writer's file is ever
// replaced and nobody reads half a file. On a file system without unnamed
// files its temporary files are named after `kind`, and those that earlier
// writers killed half way left are removed.
Created createNewFile(const std::string& folder, const std::string& kind, const std::string& content,
                      const std::function<std::string(int)>& nameAt);

// The file a path leads to: the path itself, or where its symbolic links
// lead, a link whose file is not there yet included (settings kept in a
// dotfiles folder). The path as it is when its links go round in a loop.
std::string fileBehind(const std::string& path);

// The name a temporary file of path starts with; six random characters follow.
std::string temporaryPrefix(const std::string& fileName);

}  // namespace vh
