#pragma once
// A status bar of text panels, each read and written by its number. Every panel has its own
// width but the last, which reaches the bar's end. The panels show their text in the bar's face.
#include <QFrame>
#include <QLabel>
#include <initializer_list>
#include <string>
#include <vector>

namespace editor {

class StatusPanels : public QFrame {
    Q_OBJECT
public:
    // One panel per width, from the left; the last one's width is its least.
    StatusPanels(std::initializer_list<int> widths, QWidget* parent = nullptr);

    void setText(int panel, const std::string& text);
    std::string text(int panel) const;
    int count() const { return static_cast<int>(panels_.size()); }

signals:
    // A panel's text was set.
    void textSet(int panel, const QString& text);

private:
    std::vector<QLabel*> panels_;
};

} // namespace editor
