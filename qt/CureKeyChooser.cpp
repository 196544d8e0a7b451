// SPDX-License-Identifier: MIT
#include "qt/CureKeyChooser.h"

#include "qt/CureKeyEvents.h"
#include "qt/ProgramLook.h"
#include "trainer/input/CureKeyTexts.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

namespace texts = trainer::input::texts;

// The size is passed along because a string_view need not end in a zero byte.
QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Only the text colour differs from the inherited palette. The palette is copied, changed and set
// back, since palette() gives read-only access.
QLabel* MakeLabel(const QString& text, const QColor& colour, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

} // namespace

CureKeyChooser::CureKeyChooser(const std::optional<trainer::input::KeyChord>& bound,
                               QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("cureKeyChooser"));
    setWindowTitle(Text(texts::kChooserTitle));
    setModal(true);
    // The main window's look: yellow words on black.
    setFont(MainWindowFont());
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);

    auto* prompt = MakeLabel(Text(texts::kPrompt), Qt::yellow, this);
    auto* boundNow = MakeLabel(QString::fromStdString(texts::BoundNow(bound)), Qt::white, this);
    boundNow->setObjectName(QStringLiteral("boundNowLabel"));
    // Empty until Judge() turns a key down.
    refusalLabel_ = MakeLabel(QString(), Qt::red, this);
    refusalLabel_->setObjectName(QStringLiteral("refusalLabel"));
    removeButton_ = new QPushButton(Text(texts::kRemove), this);
    removeButton_->setObjectName(QStringLiteral("removeButton"));
    // With no binding there is nothing to take away. Judge() reads this state too, so Delete and
    // Backspace follow the button.
    removeButton_->setEnabled(bound.has_value());
    cancelButton_ = new QPushButton(Text(texts::kCancel), this);
    // With no control to take the focus, every key comes to the window itself.
    for (QPushButton* button : {removeButton_, cancelButton_}) {
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoDefault(false);
    }
    connect(removeButton_, &QPushButton::clicked, this, [this] {
        // The choice is announced before the window closes, in the same order as for a key in
        // Judge().
        emit chosen(std::nullopt);
        accept();
    });
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(removeButton_);
    buttons->addWidget(cancelButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(boundNow);
    layout->addWidget(refusalLabel_);
    layout->addLayout(buttons);
    // The window keeps to the size its layout asks for, so it grows when a refusal text appears
    // and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // A label that wraps its words has no width of its own to ask for, so this one sets the
    // window's text width: with characters 7 pixels wide on average, 48 * 7 = 336 pixels.
    prompt->setFixedWidth(prompt->fontMetrics().averageCharWidth() * 48);
}

bool CureKeyChooser::event(QEvent* event) {
    // Before QDialog's own handling, which would take Tab for the focus and Enter for
    // a button.
    if (event->type() == QEvent::ShortcutOverride) {
        // Accepting the override makes Qt deliver the key as an ordinary KeyPress, which is judged
        // below, instead of letting a shortcut take it.
        event->accept();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        Judge(CureKeyPressOf(*static_cast<QKeyEvent*>(event)));
        return true;
    }
    return QDialog::event(event);
}

// Acts on one key press: a bound key or a removal ends in accept(), a cancel in reject(), and
// otherwise the window stays open for the next key.
void CureKeyChooser::Judge(const trainer::input::KeyPress& press) {
    using trainer::input::Verdict;
    // A key still held down repeats its press, and only the first press counts as a choice.
    if (press.autoRepeat) {
        return;
    }
    switch (const Verdict verdict = trainer::input::Judge(press.chord)) {
    case Verdict::Bound:
        emit chosen(press.chord);
        accept();
        break;
    // The press settles nothing yet, so the window stays as it is, including a refusal already
    // shown.
    case Verdict::Waiting:
        break;
    case Verdict::Removes:
        if (removeButton_->isEnabled()) {
            // Goes the way of a mouse click, so the signal and the closing are written once, in
            // the button's handler.
            removeButton_->click();
        }
        break;
    case Verdict::Cancels:
        reject();
        break;
    default:
        // Any verdict not handled above counts as a refusal. Its reason replaces the previous one,
        // and the player can try another key.
        refusalLabel_->setText(Text(trainer::input::RefusalReason(verdict)));
        break;
    }
}
