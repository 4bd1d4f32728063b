#include "ui/accessible_controls.h"

#include <string_view>

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QHBoxLayout>

#include "core/records.h"
#include "core/strip.h"
#include "ui/surface_view.h"
#include "ui/texts.h"

namespace vh {
namespace {

// A button that draws nothing and lets the mouse through to the picture
// under it, which draws and answers the mouse; it only gives the picture a
// button's role, name and press action. It never takes the keyboard focus,
// so every key still reaches the game.
class ZoneButton : public QAbstractButton {
public:
    explicit ZoneButton(QWidget* parent) : QAbstractButton(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    }

protected:
    void paintEvent(QPaintEvent*) override {}
};

// Lays the buttons over the picture side by side, widths in proportion, so
// they follow it at every zoom.
void cover(SurfaceView& view, const std::vector<std::pair<QAbstractButton*, int>>& buttons) {
    auto* row = new QHBoxLayout(&view);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (auto [button, width] : buttons) row->addWidget(button, width);
}

// A panel's number, kept on its view for the panel's accessible interface.
constexpr const char* PANEL_VALUE = "vornhazePanelValue";
constexpr const char* PANEL_TEXT = "vornhazePanelText";

// A panel as a read-only value: the number it shows, and as text the way
// it shows it.
class PanelAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit PanelAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::StaticText) {}
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? widget()->property(PANEL_TEXT).toString() : QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return widget()->property(PANEL_VALUE); }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return HIGHEST_RECORD; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }
};

QAccessibleInterface* panelInterface(const QString&, QObject* object) {
    if (object && object->isWidgetType() && object->property(PANEL_VALUE).isValid())
        return new PanelAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

void setValue(QWidget* panel, long long value, const QString& shown) {
    if (panel->property(PANEL_TEXT).toString() == shown) return;
    panel->setProperty(PANEL_VALUE, value);
    panel->setProperty(PANEL_TEXT, shown);
    QAccessibleValueChangeEvent changed(panel, value);
    QAccessible::updateAccessibility(&changed);
}

void setTexts(QWidget* w, const char* name, const char* description) {
    const QString n = text::shown(name), d = text::shown(description);
    if (w->accessibleName() != n) w->setAccessibleName(n);
    if (w->accessibleDescription() != d) w->setAccessibleDescription(d);
}

}  // namespace

AccessibleControls::AccessibleControls(SurfaceView& strip, SurfaceView& records, SurfaceView& scorePanel,
                                       SurfaceView& piecesPanel, Game game)
    : QObject(&strip), game_(std::move(game)), scorePanel_(scorePanel), piecesPanel_(piecesPanel) {
    // Marked as panels before assistive technology first asks for them.
    static const bool installed = (QAccessible::installFactory(panelInterface), true);
    (void)installed;
    for (SurfaceView* panel : {&scorePanel, &piecesPanel}) {
        panel->setProperty(PANEL_VALUE, 0);
        panel->setProperty(PANEL_TEXT, QString());
    }
    const strip::Zone zones[] = {strip::LEFT, strip::MIDDLE, strip::RIGHT};
    std::vector<std::pair<QAbstractButton*, int>> row;
    for (int i = 0; i < 3; ++i) {
        strip_[i] = new ZoneButton(&strip);
        connect(strip_[i], &QAbstractButton::clicked, this, [this, x = zones[i].x] { game_.pressStrip(x); });
        row.emplace_back(strip_[i], zones[i].w);
    }
    cover(strip, row);
    records_ = new ZoneButton(&records);
    records_->setCheckable(true);
    connect(records_, &QAbstractButton::clicked, this, [this] {
        game_.pressRecords();
        refresh();  // the press has flipped the check itself; the panels decide it
    });
    cover(records, {{records_, 1}});
    refresh();
}

void AccessibleControls::refresh() {
    const strip::Zone zones[] = {strip::LEFT, strip::MIDDLE, strip::RIGHT};
    for (int i = 0; i < 3; ++i) {
        const char* tip = game_.tipOf(Control::Strip, zones[i].x);
        setTexts(strip_[i], tip, tip);
    }
    // Start does nothing while a game runs or a replay is watched, pause
    // nothing without a game.
    // Texts compared by their words: a literal's address may differ from
    // one file of the program to another.
    const auto says = [this](int x, const char* tip) { return std::string_view(game_.tipOf(Control::Strip, x)) == tip; };
    strip_[1]->setEnabled(says(strip::MIDDLE.x, text::TIP_START));
    strip_[2]->setEnabled(!says(strip::RIGHT.x, text::TIP_PAUSE_OFF));
    // The records button is named by what a press will show, and described
    // by what the panels show now.
    setTexts(records_, game_.tipOf(Control::Records, 0), game_.tipOf(Control::ScorePanel, 0));
    const Panels& p = game_.panels();
    if (records_->isChecked() != p.showRecords) records_->setChecked(p.showRecords);
    for (auto [view, control] : {std::pair{&scorePanel_, Control::ScorePanel}, {&piecesPanel_, Control::PiecesPanel}}) {
        const char* tip = game_.tipOf(control, 0);
        setTexts(view, tip, tip);
    }
    setValue(&scorePanel_, p.score, QString::number(p.score));
    setValue(&piecesPanel_, p.pieces, QStringLiteral("%1/%2").arg(p.pieces).arg(p.longest));
}

}  // namespace vh
