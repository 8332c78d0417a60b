#pragma once
// Take over and Undo of the result window: the ticked differences given the other side's
// values in the open project, and taken back.
//
//     Take over   the save gate (shell/ProjectPathCheck.h) as a setting dialog's OK asks it
//                 the other side as compared (else 0/230, and the list is made again)
//                 the other side's rows: from the copy the comparison read, where it is
//                   kept (a file's), else read again through the open's gate on a copy
//                 the plan (settings/take/TakePlan.h): any ticked difference it refuses is
//                   named with its window (0/217-219) and nothing is written; names alone
//                   ticked: nothing to take (0/226)
//                 one transaction: the windows' models write (settings/take/TakeRun.h),
//                   then the user is asked (0/223): how many settings, from where, what
//                   else changes with them in the windows' words (0/224), the ticked
//                   names that stay (0/225). Yes commits; No rolls everything back
//                 whatever the end, the model and the diagram read the file again
//     Undo        only while the file is as the take left it (its stamp, data/db/FileStamp.h):
//                   a save since, from a window opened from the list, is not lost (0/227)
//                 the rows from before the take written back, in one transaction
//                   (settings/take/TakeUndo.h); a failure leaves the take (0/228)
//
// The result window compares again after either, through the other side (ICmpOtherSide).
#include <memory>
#include <string>
#include <vector>

#include "data/compare/ProjectCompare.h"
#include "data/db/FileStamp.h"

class clsProjectRows;
struct sqlite3;

// The other side of a comparison, for a take over: the file that holds its rows, and the
// comparison made again.
class ICmpOtherSide {
  public:
    virtual ~ICmpOtherSide() = default;
    // The project file whose rows are the other side's.
    virtual std::string RowsFile() const = 0;
    // The other side as the confirmation names it: the file's name, or the unit.
    virtual std::string Name() const = 0;
    // The open project compared with the other side again, into diffs; false when it could
    // not be (the user was told why).
    virtual bool CompareAgain(std::vector<typSettingDiff>& diffs) = 0;
    // Whether the other side is still as it was compared: a take gives the values the list
    // showed, never those of a file changed since.
    virtual bool AsCompared() const { return true; }
    // The read-only connection on the private copy of the other side that the comparison read
    // (the open's gate passed it); nullptr when none is kept, and a take reads RowsFile()
    // through the gate again.
    virtual sqlite3* ComparedCopy() const { return nullptr; }
    // Whether the other side's names are the user's: a file's are; the unit holds none, so
    // rows taken from it get the names the program gives new rows.
    virtual bool HoldsNames() const { return true; }
};

enum class enmCmpTakeEnd {
    Written,  // the take (Undo can take it back), or the undo, is in the file
    Nothing,  // nothing written: refused, declined, or nothing to take (the user was told)
    Closing,  // nothing written, and the user chose to open the file now under the project's
              // name: the window closes (the save gate's Drop)
    Changed,  // nothing written: the other side changed since it was compared (the user was
              // told); the list is to be made again
};

class clsCmpTake {
  public:
    explicit clsCmpTake(std::unique_ptr<ICmpOtherSide> side);
    ~clsCmpTake();
    clsCmpTake(const clsCmpTake&) = delete;
    clsCmpTake& operator=(const clsCmpTake&) = delete;

    ICmpOtherSide& Side() { return *m_Side; }
    // Takes ticked over, as the user agrees, with the differences of listed (the whole list)
    // they cannot be taken without, when the user agrees to those too; window titles the save
    // gate's question.
    enmCmpTakeEnd Take(std::vector<typSettingDiff> ticked,
                       const std::vector<typSettingDiff>& listed, const std::string& window);
    // The differences the last take wrote (the ticked names not among them).
    const std::vector<typSettingDiff>& LastTaken() const { return m_Taken; }
    // Whether a take can be taken back (one was, and no undo since).
    bool CanUndo() const { return m_Before != nullptr; }
    // Takes the last take back: Written when the file is as before it.
    enmCmpTakeEnd Undo(const std::string& window);

  private:
    std::unique_ptr<ICmpOtherSide> m_Side;
    std::unique_ptr<clsProjectRows> m_Before;  // the project's rows before the last take
    typFileStamp m_After;                      // the file as the take left it
    std::vector<typSettingDiff> m_Taken;
};
