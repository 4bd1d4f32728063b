/*
 * Installs the translation catalogues the application reads its texts through: the game's own from
 * the resources, and beside it Qt's own from Qt's translations folder. use() swaps both, keeping
 * current_ and the checks of every menu built by buildMenu() in step. The static helpers load a
 * catalogue without installing it, to name a language or fetch one text in it. startLanguage()
 * picks the first code from the command line, the saved choice and whether a Japanese font exists,
 * and builds the notice for stderr.
 */
#include "ui/language.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QMenu>
#include <QTranslator>

#include "ui/texts.h"

namespace vh {
namespace {

// Where qt_add_translations puts the compiled catalogues among the resources.
const QString CATALOGUES = QStringLiteral(":/i18n");
const QString PREFIX = QStringLiteral("vornhaze_");
const QString SUFFIX = QStringLiteral(".qm");

// The code "en" gives ":/i18n/vornhaze_en.qm".
QString cataloguePath(const QString& code) { return CATALOGUES + '/' + PREFIX + code + SUFFIX; }

// The language for a player who chose none and has no font for Japanese.
constexpr const char* WITHOUT_JAPANESE_FONT = "en";

}  // namespace

// The original language needs no game catalogue, but Qt's own for it is installed from the start.
Language::Language(QObject* parent) : QObject(parent), qtTranslator_(qtCatalogue(QString::fromLatin1(ORIGINAL))) {}

std::unique_ptr<QTranslator> Language::qtCatalogue(const QString& code) {
    auto catalogue = std::make_unique<QTranslator>();
    // A catalogue that cannot load gives null, which simply leaves that slot empty.
    if (!catalogue->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    QCoreApplication::installTranslator(catalogue.get());
    return catalogue;
}

Language::~Language() = default;

QStringList Language::codes() {
    // Built once from the compile-time list; SkipEmptyParts drops blank entries, so an empty list
    // leaves only the original.
    static const QStringList carried = [] {
        QStringList list = QString::fromLatin1(VORNHAZE_LANGUAGES).split(',', Qt::SkipEmptyParts);
        list.prepend(QString::fromLatin1(ORIGINAL));
        return list;
    }();
    return carried;
}

QString Language::nativeName(const QString& code) {
    if (code == QLatin1String(ORIGINAL)) return QString::fromUtf8(text::LANGUAGE_NAME);
    QTranslator catalogue;
    // A catalogue that cannot load names the language by its code.
    if (!catalogue.load(cataloguePath(code))) return code;
    return catalogue.translate(text::CONTEXT, text::LANGUAGE_NAME);
}

QString Language::textIn(const QString& code, const char* source) {
    if (code == QLatin1String(ORIGINAL)) return QString::fromUtf8(source);
    QTranslator catalogue;
    if (!catalogue.load(cataloguePath(code))) return QString::fromUtf8(source);
    const QString translated = catalogue.translate(text::CONTEXT, source);
    // An entry the catalogue lacks comes back empty and falls back to the source text.
    return translated.isEmpty() ? QString::fromUtf8(source) : translated;
}

void Language::use(const QString& code) {
    // The same code, or one not carried, changes nothing, so no LanguageChange follows.
    if (code == current_ || !carried(code)) return;
    std::unique_ptr<QTranslator> next;
    if (code != QLatin1String(ORIGINAL)) {
        next = std::make_unique<QTranslator>();
        // A failed load returns before anything is touched: the old translator and current_ stay
        // in force.
        if (!next->load(cataloguePath(code))) return;
        QCoreApplication::installTranslator(next.get());
    }
    // The old catalogue leaves after the new one came; its destructor
    // uninstalls it, and either step has Qt tell the widgets.
    translator_ = std::move(next);
    // Qt's catalogue is replaced as well; a null result for a language without one removes the
    // previous catalogue.
    qtTranslator_ = qtCatalogue(code);
    current_ = code;
    // Each built menu has its own action group among this object's children, so menus built
    // earlier follow a change made from anywhere.
    for (QObject* child : children())
        if (auto* group = qobject_cast<QActionGroup*>(child))
            for (QAction* a : group->actions()) a->setChecked(a->data().toString() == current_);
}

QMenu* Language::buildMenu(QWidget* parent) {
    auto* menu = new QMenu(text::shown(text::MENU_LANGUAGE), parent);
    // The group belongs to this Language, not to the menu; that is how use() finds it among
    // children().
    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    for (const QString& code : codes()) {
        QAction* a = menu->addAction(nativeName(code));
        a->setData(code);
        a->setCheckable(true);
        a->setChecked(code == current_);
        group->addAction(a);
        connect(a, &QAction::triggered, this, [this, code] {
            use(code);
            emit chosen(code);
        });
    }
    return menu;
}

bool someFontShowsJapanese() { return !QFontDatabase::families(QFontDatabase::Japanese).isEmpty(); }

StartLanguage startLanguage(const std::optional<QString>& forThisRun, const QString& remembered, bool fontShowsJapanese) {
    StartLanguage start;
    // A remembered code counts as a choice only while it is still carried.
    const bool chose = forThisRun || Language::carried(remembered);
    if (forThisRun)
        start.code = *forThisRun;
    else if (chose)
        start.code = remembered;
    else
        start.code = QString::fromLatin1(fontShowsJapanese || !Language::carried(WITHOUT_JAPANESE_FONT)
                                             ? Language::ORIGINAL
                                             : WITHOUT_JAPANESE_FONT);
    if (!fontShowsJapanese) {
        start.said = "vornhaze: no installed font can show Japanese; the Debian package fonts-noto-cjk brings one";
        // The English note is added only when the code came from that fallback, not from a choice.
        if (start.code != QLatin1String(Language::ORIGINAL) && !chose)
            start.said += "; until a language is chosen, the game speaks English";
        start.said += '\n';
    }
    return start;
}

}  // namespace vh
