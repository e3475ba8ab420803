// ZARVdecode: the level editor's entry.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget w;
    w.setWindowTitle("ZARVdecode");
    w.show();
    return app.exec();
}
