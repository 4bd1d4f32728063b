#pragma once
// The language the player reads the game in: Japanese, the game's own, or
// one of the catalogues compiled into the program from translations/.
// Switching installs the catalogue, with Qt's own for its dialogs (the file
// chooser, the message boxes' buttons) where the system has one, and Qt
// tells every widget to show its texts again.

#include <memory>
#include <optional>
#include <string>

#include <QObject>
#include <QString>
#include <QStringList>

class QMenu;
class QTranslator;
class QWidget;

namespace vh {

class Language : public QObject {
    Q_OBJECT
public:
    // The game's own language; it needs no catalogue.
    static constexpr const char* ORIGINAL = "ja";

    explicit Language(QObject* parent = nullptr);
    ~Language() override;

    // Every language the program carries, the original first.
    static QStringList codes();
    static bool carried(const QString& code) { return codes().contains(code); }
    // A language's name in that language ("日本語", "English").
    static QString nativeName(const QString& code);
    // A text of the game in a language, whichever is in use.
    static QString textIn(const QString& code, const char* source);

    QString current() const { return current_; }
    // Shows every text in this language from now on; an unknown code is ignored.
    void use(const QString& code);

    // The submenu "言語/Language": one item per language, the current one
    // checked. Choosing an item uses the language and reports it by chosen().
    QMenu* buildMenu(QWidget* parent);

signals:
    // The player chose a language in the menu.
    void chosen(const QString& code);

private:
    // Qt's own catalogue for a language, from Qt's translations folder (the
    // Debian package qt6-translations-l10n); none for a language Qt is
    // written in, or where none is installed.
    static std::unique_ptr<QTranslator> qtCatalogue(const QString& code);

    std::unique_ptr<QTranslator> translator_;
    std::unique_ptr<QTranslator> qtTranslator_;
    QString current_ = ORIGINAL;
};

// Whether any installed font can show Japanese.
bool someFontShowsJapanese();

// The language a run starts in, and the line to say on stderr, if any:
// the command line's choice first, then the remembered one; a player who
// chose neither reads Japanese, or English when no font can show Japanese.
struct StartLanguage {
    QString code;
    std::string said;
};
StartLanguage startLanguage(const std::optional<QString>& forThisRun, const QString& remembered, bool fontShowsJapanese);

}  // namespace vh
