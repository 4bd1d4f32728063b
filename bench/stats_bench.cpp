// How long the statistics window takes to open over a large shelf: the
// archive read through its index, the statistics worked out, the window made,
// shown and painted. The first opening of a shelf without an index builds it
// from the replays (each played again for its links); it is timed apart.
//
//   stats_bench FOLDER [openings, default 10]
// prints the replays, the cold opening and the median warm one.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include <QApplication>
#include <QEvent>

#include "replay/archive.h"
#include "ui/stats_window.h"

namespace {

// Milliseconds from now until the window has been shown and painted.
double openingMs(const std::string& folder) {
    const auto begin = std::chrono::steady_clock::now();
    vh::StatsWindow window(vh::replay::readArchive(folder), 2, nullptr);
    struct Painted : QObject {
        bool seen = false;
        bool eventFilter(QObject*, QEvent* e) override {
            seen |= e->type() == QEvent::Paint;
            return false;
        }
    } painted;
    window.installEventFilter(&painted);
    window.show();
    while (!painted.seen) QApplication::processEvents(QEventLoop::AllEvents, 5);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: stats_bench FOLDER [openings]\n", stderr);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::string folder = argv[1];
    const int openings = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;
    std::filesystem::remove(std::filesystem::path(folder) / vh::replay::INDEX_NAME);
    const double cold = openingMs(folder);
    std::vector<double> warm;
    for (int i = 0; i < openings; ++i) warm.push_back(openingMs(folder));
    std::sort(warm.begin(), warm.end());
    std::printf("%zu replays: cold %.0f ms, warm median %.0f ms\n", vh::replay::readArchive(folder).size(), cold,
                warm[warm.size() / 2]);
    return 0;
}
