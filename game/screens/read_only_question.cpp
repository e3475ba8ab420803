#include "game/screens/read_only_question.h"

#include "platform/vcl.h"

bool MayWriteDataFile(const char* name, const TReadOnlyTexts& texts)
{
    if (!FileExists(name) || FileGetAttr(name) != faReadOnly) return true;
    if (MessageDlg(texts.question, mtConfirmation, mbYes | mbNo) != mrYes) {
        ShowMessage(texts.notSaved);
        return false;
    }
    if (FileSetAttr(name, faArchive) != 0) {
        MessageDlg(texts.unable, mtError, mbOK);
        return false;
    }
    return true;
}
