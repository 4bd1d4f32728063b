// The languages: which one a run starts in, the menu that switches them in
// the window, and catalogues that leave no text untranslated.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMouseEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <map>
#include <set>

#include "ui/main_window.h"
#include "ui/replay_menu.h"
#include "ui/language.h"
#include "ui/surface_view.h"
#include "ui/texts.h"

namespace vh {
namespace {

TEST(StartLanguage, TheRunsChoiceThenTheRememberedOneElseJapaneseOrEnglishWithoutAFont) {
    const struct Case {
        // forThisRun is the run's own choice, remembered the stored code, and font whether a font
        // for Japanese exists. said and saysEnglish describe the expected message.
        std::optional<QString> forThisRun;
        const char* remembered;
        bool font;
        const char* code;
        bool said, saysEnglish;
    } cases[] = {
        {{}, "", true, "ja", false, false},
        {{}, "en", true, "en", false, false},
        {{}, "de", true, "ja", false, false},  // written by a copy that knows more languages
        {"en", "ja", true, "en", false, false},
        {"ja", "en", true, "ja", false, false},
        // No font for Japanese: a player who chose nothing reads English and is told why.
        {{}, "", false, "en", true, true},
        {{}, "xx", false, "en", true, true},
        {{}, "ja", false, "ja", true, false},
        {"ja", "", false, "ja", true, false},
        {{}, "en", false, "en", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.forThisRun ? c.forThisRun->toStdString() : "-") + " " + c.remembered +
                     (c.font ? " font" : " no font"));
        // Example: no choice, nothing remembered and no font gives "en", with a message that
        // mentions English. An explicit "ja" with no font stays "ja" and is still warned about.
        const StartLanguage start = startLanguage(c.forThisRun, c.remembered, c.font);
        EXPECT_EQ(start.code, c.code);
        if (!c.said) {
            // With no message to give, said is the empty string.
            EXPECT_EQ(start.said, "");
            continue;
        }
        // The first newline must be the last character, so the message is one line ending in a
        // newline. Example: for "x\n", find gives 1 and size()-1 is 1.
        EXPECT_EQ(start.said.find('\n'), start.said.size() - 1) << "one line: " << start.said;
        // rfind from position 0 equal to 0 checks that the message starts with this text.
        EXPECT_EQ(start.said.rfind("vornhaze: no installed font can show Japanese", 0), 0u) << start.said;
        EXPECT_NE(start.said.find("fonts-noto-cjk"), std::string::npos) << start.said;
        EXPECT_EQ(start.said.find("English") != std::string::npos, c.saysEnglish) << start.said;
    }
}

// The window in English and back, with a private runtime folder for its lock.
class LanguageMenu : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(runtime_.isValid());
        // The variable must be set before load(), so that the window's lock is made under the
        // temporary folder.
        qputenv("XDG_RUNTIME_DIR", runtime_.path().toUtf8());
        ASSERT_TRUE(window_.load());
    }
    void choose(const QString& name) {
        // Triggers every action in the language menu whose text equals name.
        for (QAction* a : window_.languageMenu()->actions())
            if (a->text() == name) a->trigger();
        QApplication::processEvents();  // Qt posts the change to the windows
    }
    std::map<Menu, QString> captions() const {
        std::map<Menu, QString> shown;
        // The texts of these eight menu actions are compared as a whole before and after a switch.
        for (Menu m : {Menu::Game, Menu::Start, Menu::Pause, Menu::Stop, Menu::Quit, Menu::Options, Menu::Sound, Menu::About})
            shown[m] = window_.action(m)->text();
        return shown;
    }
    // The tooltip of the view that shows the STRIP picture.
    QString startTip() { return window_.view(window_.gameView().pictures(pic::STRIP))->toolTip(); }
    void pointAtStart() {
        SurfaceView* v = window_.view(window_.gameView().pictures(pic::STRIP));
        // A move with no button at (50, 9) in the view, with its global position mapped from
        // there, makes the view show the start tooltip.
        QMouseEvent move(QEvent::MouseMove, QPointF(50, 9), v->mapToGlobal(QPointF(50, 9)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(v, &move);
    }
    static std::vector<bool> checks(const QMenu* menu) {
        std::vector<bool> checked;
        for (const QAction* a : menu->actions()) checked.push_back(a->isChecked());
        return checked;
    }

    QTemporaryDir runtime_;
    MainWindow window_;
};

TEST_F(LanguageMenu, SitsInTheOptionMenuWithEveryLanguageByItsOwnNameTheCurrentOneChecked) {
    const QMenu* options = window_.topMenu(Menu::Options);
    // The language submenu is fifth, at index 4, and the separator sixth.
    ASSERT_EQ(options->actions().size(), 8)
        << "sound effects, zoom, full screen, keys, language, separator, how to play, version";
    EXPECT_EQ(options->actions()[4]->menu(), window_.languageMenu());
    EXPECT_TRUE(options->actions()[5]->isSeparator());
    // The menu's title holds both the Japanese word and "Language". Only its access-key marker
    // changes with the language, as a later check shows.
    EXPECT_EQ(window_.languageMenu()->title(), QString::fromUtf8("言語/Language(&L)"));
    QStringList names;
    for (const QAction* a : window_.languageMenu()->actions()) names << a->text();
    // Each language is listed by its own name, in Japanese first.
    EXPECT_EQ(names, (QStringList{QString::fromUtf8("日本語"), "English"}));
    EXPECT_EQ(checks(window_.languageMenu()), (std::vector<bool>{true, false}));
}

TEST_F(LanguageMenu, EnglishReplacesEveryCaptionAndTooltipAtOnceAndJapaneseComesBackByteForByte) {
    const std::map<Menu, QString> japanese = captions();
    pointAtStart();
    ASSERT_EQ(startTip(), QString::fromUtf8(text::TIP_START));
    // Kept so the test can check that the switch does not resize the window.
    const QSize size = window_.size();

    choose("English");
    const std::map<Menu, QString> english{
        {Menu::Game, "&Game"},   {Menu::Start, "&Start"},   {Menu::Pause, "&Pause"},
        {Menu::Stop, "S&top game"}, {Menu::Quit, "&Quit"}, {Menu::Options, "&Options"},
        {Menu::Sound, "&Sound effects"}, {Menu::About, "&About Vornhaze"},
    };
    EXPECT_EQ(captions(), english);
    EXPECT_EQ(window_.languageMenu()->title(), QString::fromUtf8("言語/&Language"));
    EXPECT_EQ(checks(window_.languageMenu()), (std::vector<bool>{false, true}));
    // The tooltip changes while the pointer stays at rest.
    EXPECT_EQ(startTip(), "Start") << "the tip shown now, before the pointer moves again";
    EXPECT_EQ(window_.size(), size);
    // Each menu's access keys lead to one item each.
    for (const QMenu* menu : {window_.topMenu(Menu::Game), window_.topMenu(Menu::Options), window_.replayMenu().menu()}) {
        // Duplicate access keys collapse in the set, so its size matches the item count only when
        // each key is unique.
        std::set<QString> keys;
        int items = 0;
        for (const QAction* a : menu->actions()) {
            if (a->isSeparator()) continue;
            ++items;
            keys.insert(QKeySequence::mnemonic(a->text()).toString());
        }
        EXPECT_EQ(keys.size(), static_cast<std::size_t>(items)) << menu->title().toStdString();
        // An item with no & gives an empty mnemonic, and the set must not hold one.
        EXPECT_FALSE(keys.count(QString()));
    }

    choose(QString::fromUtf8("日本語"));
    EXPECT_EQ(captions(), japanese);
    // Compared byte for byte against the text constants, not only as QStrings.
    EXPECT_EQ(captions().at(Menu::Quit).toUtf8(), QByteArray(text::MENU_QUIT));
    EXPECT_EQ(startTip().toUtf8(), QByteArray(text::TIP_START));
    EXPECT_EQ(checks(window_.languageMenu()), (std::vector<bool>{true, false}));
}

// Every text the game shows has a finished translation in every catalogue:
// lupdate, run as `update_translations` runs it, finds nothing new, changed
// or gone; and every catalogue in translations/ is compiled into the program.
TEST(Catalogues, EveryTextOfTheGameHasAFinishedTranslationInEveryCatalogue) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString project = scratch.filePath("project.json");
    QProcess cmake;
    // cmake -P runs the script that turns the lupdate project at IN_FILE into project.json in the
    // scratch folder.
    cmake.start(VORNHAZE_CMAKE, {"-DIN_FILE=" VORNHAZE_LUPDATE_PROJECT, "-DOUT_FILE=" + project, "-P",
                                 VORNHAZE_LUPDATE_PROJECT_SCRIPT});
    ASSERT_TRUE(cmake.waitForFinished(60000));
    ASSERT_EQ(cmake.exitCode(), 0) << cmake.readAllStandardError().toStdString();

    const QDir translations(VORNHAZE_TRANSLATIONS_DIR);
    // Catalogues are the files named vornhaze_*.ts. If there are none, the loop would pass
    // vacuously, so the test stops.
    const QStringList files = translations.entryList({"vornhaze_*.ts"}, QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    // The expected codes start with the untranslated language, followed by one code per catalogue.
    QStringList codes{Language::ORIGINAL};
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        // Strips "vornhaze_" (9 characters) and ".ts" (3). Example: "vornhaze_en.ts" has 14
        // characters, so mid(9, 2) gives "en".
        codes << file.mid(9, file.size() - 12);
        const QString copy = scratch.filePath(file);
        // lupdate rewrites the copy in the scratch folder, never the catalogue in translations/.
        ASSERT_TRUE(QFile::copy(translations.filePath(file), copy));
        QProcess lupdate;
        lupdate.start(VORNHAZE_LUPDATE, {"-silent", "-project", project, "-ts", copy});
        ASSERT_TRUE(lupdate.waitForFinished(60000));
        ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

        QFile ts(copy);
        ASSERT_TRUE(ts.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&ts);
        QString source;
        int messages = 0;
        while (!xml.atEnd()) {
            // Only start elements matter. A message's source comes before its translation, so
            // source still names it when the translation is checked.
            if (xml.readNext() != QXmlStreamReader::StartElement) continue;
            if (xml.name() == QLatin1String("source")) source = xml.readElementText();
            if (xml.name() != QLatin1String("translation")) continue;
            ++messages;
            const QString type = xml.attributes().value("type").toString();
            const QString translation = xml.readElementText();
            // lupdate marks new, changed or dropped texts with a type attribute, such as
            // unfinished or vanished. A finished text has no type and is not empty.
            EXPECT_TRUE(type.isEmpty() && !translation.isEmpty())
                << "\"" << source.toStdString() << "\" is " << (type.isEmpty() ? "empty" : type.toStdString())
                << "; run `cmake --build build --target update_translations` and translate it";
        }
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        // Requiring more than 20 translations keeps a catalogue that is nearly empty, or that the
        // parser stopped early on, from passing.
        EXPECT_GT(messages, 20);
    }
    // The list compiled into the program must equal the original followed by the catalogues, in
    // the order entryList returned them.
    EXPECT_EQ(Language::codes(), codes) << "each catalogue in translations/ is listed in ui/CMakeLists.txt";
}

}  // namespace
}  // namespace vh
