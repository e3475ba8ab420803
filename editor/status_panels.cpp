#include "editor/status_panels.h"

#include <QHBoxLayout>

namespace editor {

StatusPanels::StatusPanels(std::initializer_list<int> widths, QWidget* parent)
    : QFrame(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    QFont f = font();
    f.setPixelSize(11);
    for (int w : widths) {
        auto* label = new QLabel(this);
        label->setFixedWidth(w);
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setFont(f);
        label->setTextFormat(Qt::PlainText);
        layout->addWidget(label);
        panels_.push_back(label);
    }
    layout->addStretch(1);
}

void StatusPanels::setText(int panel, const std::string& text)
{
    QString t = QString::fromStdString(text);
    panels_.at(panel)->setText(t);
    emit textSet(panel, t);
}

std::string StatusPanels::text(int panel) const { return panels_.at(panel)->text().toStdString(); }

} // namespace editor
