#include "ui/accessible_controls.h"

#include <QAbstractButton>
#include <QHBoxLayout>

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

void setTexts(QWidget* w, const char* name, const char* description) {
    const QString n = text::shown(name), d = text::shown(description);
    if (w->accessibleName() != n) w->setAccessibleName(n);
    if (w->accessibleDescription() != d) w->setAccessibleDescription(d);
}

}  // namespace

AccessibleControls::AccessibleControls(SurfaceView& strip, SurfaceView& records, SurfaceView& scorePanel,
                                       SurfaceView& piecesPanel, std::function<const char*(Control, int)> tipOf,
                                       std::function<void(int)> pressStrip, std::function<void()> pressRecords)
    : QObject(&strip), tipOf_(std::move(tipOf)), scorePanel_(scorePanel), piecesPanel_(piecesPanel) {
    const strip::Zone zones[] = {strip::LEFT, strip::MIDDLE, strip::RIGHT};
    std::vector<std::pair<QAbstractButton*, int>> row;
    for (int i = 0; i < 3; ++i) {
        strip_[i] = new ZoneButton(&strip);
        connect(strip_[i], &QAbstractButton::clicked, this, [pressStrip, x = zones[i].x] { pressStrip(x); });
        row.emplace_back(strip_[i], zones[i].w);
    }
    cover(strip, row);
    records_ = new ZoneButton(&records);
    connect(records_, &QAbstractButton::clicked, this, std::move(pressRecords));
    cover(records, {{records_, 1}});
    refresh();
}

void AccessibleControls::refresh() {
    const strip::Zone zones[] = {strip::LEFT, strip::MIDDLE, strip::RIGHT};
    for (int i = 0; i < 3; ++i) {
        const char* tip = tipOf_(Control::Strip, zones[i].x);
        setTexts(strip_[i], tip, tip);
    }
    // The records button is named by what a press will show, and described
    // by what the panels show now.
    setTexts(records_, tipOf_(Control::Records, 0), tipOf_(Control::ScorePanel, 0));
    for (auto [view, control] : {std::pair{&scorePanel_, Control::ScorePanel}, {&piecesPanel_, Control::PiecesPanel}}) {
        const char* tip = tipOf_(control, 0);
        setTexts(view, tip, tip);
    }
}

}  // namespace vh
