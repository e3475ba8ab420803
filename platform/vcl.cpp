/*
 * Provides the game's library-style services over Qt and SDL: the message loop and its end, waits
 * and the tick count, message boxes, the screen cursor and file tests. A switchable virtual clock
 * lets Sleep, TickCountMs and the due-timer check in ProcessMessages run on a counter instead of
 * the steady clock. A box responder stands in for every Qt box with a callback. Both are
 * file-level state that tests set and clear. ApplicationRun and ApplicationTerminate share the
 * running flag, so a terminate outside exec only records the request.
 */
#include "platform/vcl.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <SDL.h>

#include <QApplication>
#include <QMessageBox>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>
#include <unistd.h>

#include "common/file_access.h"
#include "platform/box_keys.h"
#include "platform/one_shot_timer.h"
#include "platform/screen_window.h"

namespace {
// When set, MessageDlg, ShowMessage and ShowException hand their box to it and show nothing.
std::function<int(const ShownBox&)> boxResponder;
TCursor screenCursor = crDefault;
bool safeWriteFails = false;
// Taken during static initialisation; TickCountMs counts the real milliseconds from this point.
const auto programStart = std::chrono::steady_clock::now();
bool virtualTime = false;
long long virtualNow = 0;
bool terminated = false;
bool running = false;

// The window the boxes belong to: the screen, or whichever of the program's windows is active.
QWidget* BoxParent()
{
    // The screen window is used only while it is visible. Otherwise the active window is used,
    // which may be null, and then the box stands on its own.
    if (TScreenWindow* s = TScreenWindow::Current(); s && s->isVisible()) return s;
    return QApplication::activeWindow();
}

// Latin-1 maps each byte of the text to exactly one character.
QString BoxText(const std::string& text) { return QString::fromLatin1(text.c_str()); }
} // namespace

void UseVirtualTime(bool on)
{
    virtualTime = on;
    // Switching on or off alike restarts the virtual clock at 0.
    virtualNow = 0;
}

void AdvanceVirtualTime(long long ms) { virtualNow += ms; }

bool VirtualTimeOn() { return virtualTime; }

void ProcessMessages()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // The game reads its joysticks' states; SDL's queue only needs emptying.
    if (SDL_WasInit(SDL_INIT_EVENTS)) {
        SDL_PumpEvents();
        // Every SDL event type is dropped after pumping, so the queue never grows.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    // Due virtual timers fire only here, so after a virtual Sleep nothing fires until the next
    // call.
    if (virtualTime) OneShotTimer::FireDueVirtualTimers();
}

int ApplicationRun()
{
    running = true;
    int status = QApplication::exec();
    running = false;
    return status;
}

void ApplicationTerminate()
{
    terminated = true;
    // Outside the program's loop (tests) there is nothing to stop; stopping anyway would make
    // every later modal loop return at once.
    if (running) QCoreApplication::exit(0);
}

bool ApplicationTerminated() { return terminated; }
void ResetApplicationTerminated() { terminated = false; }

void Sleep(int ms)
{
    if (virtualTime) {
        // In virtual time Sleep returns at once, only moving the counter forward.
        AdvanceVirtualTime(ms);
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

long long TickCountMs()
{
    if (virtualTime) return virtualNow;
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - programStart)
        .count();
}

namespace {
struct BoxLook {
    const char* kind;
    QMessageBox::Icon icon;
    const char* caption;
};
// One row per box type, in the order of TMsgDlgType.
constexpr BoxLook BoxLooks[] = {
    {"error", QMessageBox::Critical, "Error"},
    {"confirmation", QMessageBox::Question, "Confirm"},
    {"information", QMessageBox::Information, "Information"},
};
} // namespace

int MessageDlg(const std::string& text, TMsgDlgType type, int buttons)
{
    // Indexed by the enum value: mtError 0, mtConfirmation 1, mtInformation 2, matching the rows
    // above.
    const BoxLook& look = BoxLooks[type];
    ShownBox box{look.kind, text, buttons};
    if (boxResponder) return boxResponder(box);
    QMessageBox mb(look.icon, look.caption, BoxText(text), QMessageBox::NoButton, BoxParent());
    // Only the mbYes bit gives the Yes/No pair; mbOK or mbNo alone shows just OK.
    if (buttons & mbYes) {
        mb.addButton(QMessageBox::Yes);
        mb.addButton(QMessageBox::No);
        mb.setDefaultButton(QMessageBox::Yes);
        mb.setEscapeButton(QMessageBox::No);
    } else {
        mb.addButton(QMessageBox::Ok);
    }
    int r = ExecBox(mb);
    if (r == QMessageBox::Yes) return mrYes;
    if (r == QMessageBox::No) return mrNo;
    // Any other result, such as a closed box, answers mrNo for a question and mrOk otherwise.
    return (buttons & mbYes) ? mrNo : mrOk;
}

void ShowMessage(const std::string& text)
{
    ShownBox box{"information", text, mbOK};
    if (boxResponder) {
        // The responder's answer is ignored, since a plain note has only OK.
        boxResponder(box);
        return;
    }
    // A plain note: the text and an OK button, with no icon.
    QMessageBox mb(QMessageBox::NoIcon, QApplication::applicationName(), BoxText(text), QMessageBox::Ok,
                   BoxParent());
    ExecBox(mb);
}

void ShowException(const std::exception& e)
{
    ShownBox box{"exception", e.what(), mbOK};
    if (boxResponder) {
        boxResponder(box);
        return;
    }
    QMessageBox mb(QMessageBox::Critical, QApplication::applicationName(), BoxText(e.what()), QMessageBox::Ok,
                   BoxParent());
    ExecBox(mb);
}

void SetMessageBoxResponder(std::function<int(const ShownBox&)> responder) { boxResponder = std::move(responder); }
void ClearMessageBoxResponder() { boxResponder = nullptr; }

void SetScreenCursor(TCursor c)
{
    screenCursor = c;
    // Before a QApplication exists, only the value is kept.
    if (!qApp) return;
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    if (c == crHourGlass) QApplication::setOverrideCursor(Qt::WaitCursor);
    else if (c == crNone) QApplication::setOverrideCursor(Qt::BlankCursor);
}

TCursor ScreenCursor() { return screenCursor; }

bool FileExists(const std::string& name)
{
    std::error_code ec;
    // The error_code overload gives false on an error instead of throwing.
    return std::filesystem::is_regular_file(name, ec);
}

int FileGetAttr(const std::string& name)
{
    struct stat st;
    if (stat(name.c_str(), &st) != 0) return -1;
    if (S_ISDIR(st.st_mode)) return faDirectory;
    // Example: mode 0644 has owner-write and gives 32; mode 0444 gives 1.
    return (st.st_mode & S_IWUSR) ? faArchive : faReadOnly;
}

int FileSetAttr(const std::string& name, int attr)
{
    struct stat st;
    if (stat(name.c_str(), &st) != 0) return errno;
    // Keeps only the permission bits of st_mode, dropping the file-type bits that chmod does not
    // take.
    mode_t mode = st.st_mode & 07777;
    // Any attr without the faReadOnly bit, 0 included, adds owner write.
    mode = (attr & faReadOnly) ? (mode & ~S_IWUSR) : (mode | S_IWUSR);
    return chmod(name.c_str(), mode) == 0 ? 0 : errno;
}

std::string GetCurrentDir()
{
    std::error_code ec;
    // On an error the returned path is empty, so the result is "".
    return std::filesystem::current_path(ec).string();
}

std::string DataFolderOf(const std::string& dir)
{
    // Example: "data" becomes "data/", "data/" stays as it is, and "" becomes "/".
    if (!dir.empty() && dir.back() == '/') return dir;
    return dir + "/";
}

bool SafeWriteFile(const std::string& name, const std::string& bytes)
{
    // While the test switch is on, this fails without touching the file.
    if (safeWriteFails) return false;
    return WriteFileWhole(name, bytes);
}

void SetSafeWriteFailure(bool fail) { safeWriteFails = fail; }
