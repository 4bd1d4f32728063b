// What each event shows.

#include "render/presenter.h"

namespace vh {

namespace {
template <class... F>
struct Each : F... {
    using F::operator()...;
};
template <class... F>
Each(F...) -> Each<F...>;
}  // namespace

void Presenter::happened(const GameEvent& e) {
    Painter& p = painter_;
    std::visit(Each{
                   [&](const event::Opened&) {
                       paused_ = stopHeld_ = lost_ = false;
                       p.idle();
                   },
                   [&](const event::Started&) {
                       p.button(Button::StartDown);
                       // A start that cuts short the closing curtain of a stop
                       // releases the stop button, which that curtain's last
                       // step would have released.
                       if (stopHeld_) p.button(Button::StopUp);
                       stopHeld_ = false;
                       // Off screen only: the old image stays until the curtain passes over it.
                       p.freshBoard();
                   },
                   [&](const event::CurtainMoved&) { p.curtainStep(); },
                   [&](const event::InPlay&) { p.button(Button::PauseReady); },
                   [&](const event::Paused&) {
                       paused_ = true;
                       // The board is hidden under empty cells and the label.
                       p.boardHidden();
                       p.button(Button::PauseLit);
                   },
                   [&](const event::Resumed&) {
                       paused_ = false;
                       p.boardShownAgain();
                       p.button(Button::PauseReady);
                   },
                   [&](const event::Ended& end) {
                       lost_ = !end.stopped;
                       stopHeld_ = end.stopped;
                       p.button(Button::StartUp);
                       p.button(Button::PauseOff);
                       if (end.stopped) p.button(Button::StopDown);
                       // A lost game shows its board inverted, without cursor or
                       // overlay; one stopped while paused, as the pause found it.
                       if (lost_)
                           p.lostBoard();
                       else if (paused_)
                           p.boardShownAgain();
                       paused_ = false;
                   },
                   [&](const event::Closed&) {
                       if (lost_)
                           p.endLabel();
                       else
                           p.button(Button::StopUp);
                       stopHeld_ = false;
                   },
                   [&](const event::Quitting&) { p.button(Button::StopDown); },
                   [&](const event::RecordsButton& b) { p.button(b.down ? Button::RecordsDown : Button::RecordsUp); },
                   [&](const event::BoardLaid&) { p.boardLaid(); },
                   [&](const event::CursorMoved&) { p.frame(Frame::Move); },
                   [&](const event::Swapped& s) {
                       p.swapLaid(s.col, s.row);
                       p.frame(Frame::Move);
                   },
                   [&](const event::SwapMoved&) { p.frame(Frame::Move); },
                   [&](const event::BoardScrolled&) {
                       p.boardScrolled();
                       p.frame(Frame::Scroll);
                   },
                   [&](const event::RowBuilt&) { p.rowBuilt(); },
                   [&](const event::RowSlid&) {
                       p.rowSlid();
                       p.frame(Frame::Slide);
                   },
                   [&](const event::RowArrived&) { p.rowLanded(); },
                   [&](const event::RowBlinked&) { p.frame(Frame::RowBlink); },
                   [&](const event::LinkBlinked&) { p.frame(Frame::Blink); },
                   [&](const event::LinkCleared&) {
                       p.boardLaid();
                       p.frame(Frame::Cleared);
                   },
                   [&](const event::LabelsHeld&) { p.frame(Frame::Hold); },
                   [](const auto&) {},  // nothing to draw: the panels', the sound's, the pace's
               },
               e);
    p.labelsHeard(e);
}

}  // namespace vh
