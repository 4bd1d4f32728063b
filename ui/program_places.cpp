#include "ui/program_places.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace vh {

namespace {

constexpr const char* kIniName = "Vornhaze.ini";

bool holdsSounds(const QString& dir) { return QFileInfo(QDir(dir).filePath(QStringLiteral("WAVE"))).isDir(); }

std::string withSlash(QString dir) {
    if (!dir.endsWith('/')) dir += '/';
    return dir.toStdString();
}

}  // namespace

ProgramPlaces findProgramPlaces(const QString& programDir, const QString& installedDataDir, const QString& configDir) {
    if (!holdsSounds(programDir) && holdsSounds(installedDataDir)) {
        const std::string config = withSlash(configDir);
        return {withSlash(QDir::cleanPath(installedDataDir)), config + kIniName};
    }
    const std::string dir = withSlash(programDir);
    return {dir, dir + kIniName};
}

ProgramPlaces programPlaces() {
    const QString programDir = QCoreApplication::applicationDirPath();
    // The install step writes the sounds to this folder, relative to the
    // program's own; the build passes it in.
    const QString dataDir = QDir(programDir).filePath(QStringLiteral(VORNHAZE_DATA_FROM_PROGRAM));
    const QString configDir = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                                  .filePath(QStringLiteral("vornhaze"));
    return findProgramPlaces(programDir, dataDir, configDir);
}

}  // namespace vh
