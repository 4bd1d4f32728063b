/*
 * Turns a replay read problem into one translated sentence, filling in the size limit, the line
 * number, the named format or rules, or the system's error text.
 */
#include "ui/replay_reason.h"

#include <cerrno>
#include <cstring>

#include "replay/replay.h"
#include "ui/texts.h"

namespace vh {

QString reasonOf(const replay::ReadProblem& p) {
    using P = replay::ReadProblem;
    // Built once and used only by the kinds that name a line.
    const QString line = QString::number(p.line);
    switch (p.kind) {
        // No problem gives an empty reason.
        case P::None: return {};
        case P::NoSuchFile: return text::shown(text::REASON_NO_SUCH_FILE);
        case P::NotPlainFile: return text::shown(text::REASON_NOT_PLAIN_FILE);
        // Shifting by 20 gives whole mebibytes, rounded down: a limit of 3145728 bytes shows as 3.
        case P::TooLarge: return text::shown(text::REASON_TOO_LARGE).arg(replay::MAX_FILE_BYTES >> 20);
        case P::CannotRead:
            // The one a player meets, in words of the game's language; any
            // other in the system's own.
            if (p.error == EACCES || p.error == EPERM) return text::shown(text::REASON_NO_PERMISSION);
            // strerror gives its text in the locale's encoding, so fromLocal8Bit is used.
            return text::shown(text::REASON_CANNOT_READ).arg(QString::fromLocal8Bit(std::strerror(p.error)));
        case P::Empty: return text::shown(text::REASON_EMPTY);
        case P::NotReplay: return text::shown(text::REASON_NOT_REPLAY);
        case P::OtherFormat: return text::shown(text::REASON_OTHER_FORMAT).arg(QString::fromStdString(p.named));
        case P::OtherRules: return text::shown(text::REASON_OTHER_RULES).arg(QString::fromStdString(p.named));
        case P::NotWhole: return text::shown(text::REASON_NOT_WHOLE).arg(line);
        case P::TooManyEvents: return text::shown(text::REASON_TOO_MANY_EVENTS).arg(line);
        case P::EventsEndEarly: return text::shown(text::REASON_EVENTS_END_EARLY).arg(line);
        case P::NoEvents: return text::shown(text::REASON_NO_EVENTS);
        case P::TextAfterEnd: return text::shown(text::REASON_TEXT_AFTER_END).arg(line);
    }
    // Reached only for a kind not listed above, which then reads like None.
    return {};
}

}  // namespace vh
