#pragma once
// The about box: the icon, the name with its version, and OK. Modal; closing
// it in any way starts the link jingle again if a link still blinks and the
// game is not paused.

#include <functional>

#include <QDialog>

class QLabel;
class QPushButton;

namespace vh {

class AboutBox : public QDialog {
    Q_OBJECT
public:
    AboutBox(std::function<void()> closed, QWidget* parent);

    // "Vornhaze v" + major + "." + minor + revision: 1.0.7 reads 1.07.
    static QString versionText();

    QLabel* label() const { return label1_; }
    QPushButton* okButton() const { return command1_; }

    void done(int result) override;

protected:
    void showEvent(QShowEvent* e) override;
    bool event(QEvent* e) override;

private:
    // Sizes the inside so that the frame is 185 by 108 outside, and centres
    // the box over the main window, once the frame is known.
    void fitToFrame();

    bool fitted_ = false;
    QMargins fittedTo_;
    std::function<void()> closed_;
    QLabel* label1_;
    QPushButton* command1_;
};

}  // namespace vh
