#include "game/screens/read_only_question.h"

#include "platform/vcl.h"

namespace {

// True when name may be written: it does not exist, is not read-only, or the player answered
// Yes and it was made writable (madeWritable then true). False, after the message of the way it
// ended, when the file must be left as it is.
bool MayWriteDataFile(const char* name, const TReadOnlyTexts& texts, bool& madeWritable)
{
    madeWritable = false;
    if (!FileExists(name) || FileGetAttr(name) != faReadOnly) return true;
    if (MessageDlg(texts.question, mtConfirmation, mbYes | mbNo) != mrYes) {
        ShowMessage(texts.notSaved);
        return false;
    }
    if (FileSetAttr(name, faArchive) != 0) {
        MessageDlg(texts.unable, mtError, mbOK);
        return false;
    }
    madeWritable = true;
    return true;
}

} // namespace

void SaveDataFile(const char* name, const TReadOnlyTexts& texts, const char* failed,
                  const std::function<std::string()>& bytes)
{
    bool madeWritable = false;
    if (!MayWriteDataFile(name, texts, madeWritable)) return;
    if (SafeWriteFile(name, bytes())) return;
    // Nothing was saved: the file keeps the mode it had before the question.
    if (madeWritable) FileSetAttr(name, faReadOnly);
    MessageDlg(failed, mtError, mbOK);
}
