#pragma once
// The keys window: every command with its keys and its gamepad buttons. The
// player picks a command and presses a key or a pad's button: it becomes the
// command's, unless another command has it at the same moment, which is said
// and refused; Esc cancels the pick; one button gives every command its
// defaults back.

#include <optional>

#include <QDialog>

#include "ui/key_table.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace vh {

class KeysWindow : public QDialog {
    Q_OBJECT
public:
    // Starts from the keys in force.
    KeysWindow(const Bindings& bindings, QWidget* parent);

    const Bindings& bindings() const { return bindings_; }
    QTableWidget* table() const { return table_; }
    QLabel* said() const { return said_; }
    QPushButton* resetButton() const { return reset_; }
    // The table's row of a command.
    int rowOf(const Command& command) const;
    // The command's name as the window shows it, in the language in force.
    static QString nameOf(const Command& command);
    // A pad's button pressed while the window is open.
    void padPressed(PadButton button);

signals:
    // The keys changed: bound or reset.
    void changed();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void showTexts();
    void showKeys();
    void pick(int row);
    // Binds the press to the picked command, or says who has it.
    template <typename Press>
    void take(const Press& press, const QString& shown);

    Bindings bindings_;
    QTableWidget* table_;
    QLabel* said_;
    QPushButton* reset_;
    QPushButton* close_;
    std::optional<int> picked_;  // the row waiting for a key
};

}  // namespace vh
