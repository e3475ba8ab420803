#include "game/main_form.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>

#include "platform/vcl.h"

TMainForm* MainForm = nullptr;

TMainForm::TMainForm(QWidget* parent) : QWidget(parent)
{
    setObjectName("MainForm");
    resize(800, 600);
    dataDir_ = DataFolderOf(GetCurrentDir());
    WelcomeLbl = new QLabel("Welcome to ZARV Quelt for Windows.  Press any key to start the game.", this);
    WelcomeLbl->setObjectName("WelcomeLbl");
    MenuBox = new QWidget(this);
    MenuBox->setObjectName("MenuBox");
    MenuBox->hide();
    CreateMenu();
    Canvas = QImage(800, 600, QImage::Format_RGB16);
    Canvas.fill(QColor(1, 0, 51));
}

TMainForm::~TMainForm() = default;

std::string TMainForm::DataDir() const { return dataDir_; }

void TMainForm::ProcessMessages() { ::ProcessMessages(); }
void TMainForm::ShowError(const char* text) { MessageDlg(text, mtError, mbOK); }

bool TMainForm::InitGame() { return true; }
void TMainForm::LoadObjects() {}

void TMainForm::QuitProgram()
{
    if (quitting_) return;
    quitting_ = true;
    QCoreApplication::exit(0);
}

void TMainForm::FormKeyPress(char) {}

void TMainForm::keyPressEvent(QKeyEvent* e) { QWidget::keyPressEvent(e); }
void TMainForm::keyReleaseEvent(QKeyEvent* e) { QWidget::keyReleaseEvent(e); }

void TMainForm::closeEvent(QCloseEvent* e)
{
    QuitProgram();
    e->accept();
}

void TMainForm::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, Canvas);
}
