#pragma once
// "How to play": how pieces join, what a link is, the rising board and its
// black danger look, hurrying with Enter, the panels and the crown, the keys
// and the strip, with pictures made from the game's own pictures at the
// window's zoom, in the game's language. It stays open beside the game and
// follows a change of language.

#include <QDialog>

#include "render/picture_set.h"

class QTextBrowser;

namespace vh {

class HelpWindow : public QDialog {
    Q_OBJECT
public:
    // pictures are the game's, kept by the window (the panels and the strip
    // as they stand when the help is shown).
    HelpWindow(const PictureSet& pictures, QWidget* parent);

    // Shows the help at zoom, in front.
    void present(int zoom);
    QTextBrowser* browser() const { return browser_; }

protected:
    void changeEvent(QEvent* e) override;

private:
    void fill();

    const PictureSet& pictures_;
    QTextBrowser* browser_;
    int zoom_ = 1;
    bool shownOnce_ = false;
};

}  // namespace vh
