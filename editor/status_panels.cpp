/*
 * Builds one sunken plain-text label per width in a horizontal row, kept in panels_ by panel
 * number. setText writes a label and then emits textSet. A panel number outside the list makes
 * at() throw std::out_of_range in both setText and text.
 */
#include "editor/status_panels.h"

#include <QHBoxLayout>

namespace editor {

StatusPanels::StatusPanels(std::initializer_list<int> widths, QWidget* parent)
    : QFrame(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    size_t n = 0;
    for (int w : widths) {
        auto* label = new QLabel(this);
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        // Plain text, so markup characters in a status message show as typed.
        label->setTextFormat(Qt::PlainText);
        // Each panel keeps its width but the last, which reaches the bar's end; no text widens
        // a panel.
        const bool last = ++n == widths.size();
        if (last) {
            label->setMinimumWidth(w);
            label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        } else {
            label->setFixedWidth(w);
        }
        // Stretch 1 gives the last panel all the spare width.
        layout->addWidget(label, last ? 1 : 0);
        panels_.push_back(label);
    }
}

void StatusPanels::setText(int panel, const std::string& text)
{
    QString t = QString::fromStdString(text);
    panels_.at(panel)->setText(t);
    // The signal follows the label change; a bad panel number has already thrown, so no signal is
    // emitted.
    emit textSet(panel, t);
}

std::string StatusPanels::text(int panel) const { return panels_.at(panel)->text().toStdString(); }

} // namespace editor
