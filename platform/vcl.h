#pragma once
// The services of the original class library that the game code calls, under their old names:
// the message loop, waits, message boxes, the screen cursor, file tests, the exception class.
// Qt and SDL stay behind this header. Every service a test must control has a test double that
// the test installs at its start.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/decimal_text.h"
#include "common/file_access.h"

// The exception every handler catches and shows with ShowException.
class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Runs the message loop once: Qt's pending events, SDL's device events and, in virtual time,
// the timers whose delay has passed.
void ProcessMessages();

// Runs the program's message loop until ApplicationTerminate; returns its exit status.
int ApplicationRun();
// Ends the program: the message loop stops as soon as control is back in it. The windows stay
// as they are (nothing is closed on the way out).
void ApplicationTerminate();
// True once ApplicationTerminate has run (tests can clear it).
bool ApplicationTerminated();
void ResetApplicationTerminated();

// Waits ms milliseconds (virtual time in tests).
void Sleep(int ms);

// Milliseconds since the program started (virtual time in tests).
long long TickCountMs();

// Tests: Sleep, TickCountMs and the one-shot timers run on a virtual clock that only Sleep and
// AdvanceVirtualTime move; a timer whose delay has passed fires at the next ProcessMessages.
void UseVirtualTime(bool on);
void AdvanceVirtualTime(long long ms);
bool VirtualTimeOn();

// --- Message boxes ---------------------------------------------------------------------------
enum TMsgDlgType { mtError, mtConfirmation, mtInformation };
enum TMsgDlgButton { mbOK = 1, mbYes = 2, mbNo = 4 };
enum TModalResult { mrNone = 0, mrOk = 1, mrYes = 6, mrNo = 7 };

// Shows a modal box over the screen and returns the button pressed: an error box "Error" with
// OK, or a question "Confirm" with Yes (the default) and No (Esc or closing answers No).
int MessageDlg(const std::string& text, TMsgDlgType type, int buttons);
// An information box with the application's title and an OK button.
void ShowMessage(const std::string& text);
// The application's standard exception box: the exception's text under the application's title.
void ShowException(const std::exception& e);

// One box as a test sees it.
struct ShownBox {
    std::string kind;   // "error", "confirmation", "information", "exception"
    std::string text;
    int buttons = 0;
};
// Replaces the real boxes by a responder: every box is recorded and answered by it.
void SetMessageBoxResponder(std::function<int(const ShownBox&)> responder);
void ClearMessageBoxResponder();

// --- The screen cursor: one value, as the class library keeps it ------------------------------
enum TCursor { crDefault = 0, crNone = -1, crHourGlass = -11 };
void SetScreenCursor(TCursor c);
TCursor ScreenCursor();

// --- Files -------------------------------------------------------------------------------------
// True for an existing regular file (a folder is not a file).
bool FileExists(const std::string& name);
// 1 (read-only) when the owner may not write, 16 for a folder, 32 otherwise; -1 on error.
int FileGetAttr(const std::string& name);
inline constexpr int faReadOnly = 1;
inline constexpr int faDirectory = 16;
inline constexpr int faArchive = 32;
// faArchive makes the file writable for its owner. Returns 0, or an error number.
int FileSetAttr(const std::string& name, int attr);
// The current folder, as the program started in it.
std::string GetCurrentDir();
// The data folder rule: the folder with "/" appended unless it already ends with "/".
std::string DataFolderOf(const std::string& dir);

// Writes bytes to name safely: a temporary file in the same folder, every write and the close
// checked, then renamed over the old file. Returns false, leaving the old file as it was, on
// any failure.
bool SafeWriteFile(const std::string& name, const std::string& bytes);
// Tests can make the next SafeWriteFile calls fail, as on a full disk.
void SetSafeWriteFailure(bool fail);

// --- Text --------------------------------------------------------------------------------------
// Decimal text to a 32-bit number: optional sign and digits; throws Exception otherwise. Kept
// here whole, with the exception class, so that code built without the rest of the platform
// (the score table, the file readers' fuzz targets) can convert.
inline int StrToInt(const std::string& s)
{
    int v = 0;
    if (!TryStrToInt(s, v)) throw Exception("'" + s + "' is not a valid integer value");
    return v;
}
