/*
 * Expands the single list TERON_WORDS twice, once into the values of enmWords and once into the
 * array kAllWords, so a text is added or removed in one place and both follow. An entry is X(name,
 * row), and its row number is the enum value that gfn_Words passes on as the row to read. In the
 * list, every line but the last must end with a backslash, or the macro stops there. A // comment
 * inside it would swallow the entries after it, because continued lines are joined before comments
 * are removed.
 */
#pragma once
// Texts that the program composes while it runs rather than shows as one message: why a file is
// refused, what the system said, a window's title when its caption row is missing, the names of
// file types in a file dialog. Each is a row of the master table DspMsg under form kWordsForm,
// read in the chosen language like every message, with "**" for each insert in order:
//
//   gfn_Words(enmWords::TableMissing, {"kz_tbl"})
//     row 98/13 in English  "The table ** is missing."  -> "The table kz_tbl is missing."
//     row 98/13 in German   "Die Tabelle ** fehlt."     -> "Die Tabelle kz_tbl fehlt."
//
// The list below names every such text with its row; a test asks the master database for every
// name in it, so a text added here without its row fails. The rows are numbered in groups:
//
//     1- 39  a project file refused by the open check, or an older one not converted
//    40- 59  a database file the engine refused or could not write
//    60- 79  the units of a project that the model cannot show
//    80- 99  a history log export that failed
//   100-199  a project file's contents that break a rule of the program
//   200-219  the program's own files and their folder
//   220-239  the serial port
//   240-259  window titles and labels that have no caption row
//   260-299  the system's reasons (error numbers)
//   300-319  the place of a record the unit sent or was sent
#include <cstdint>
#include <string>
#include <vector>

// The form id of these texts in DspMsg.
inline constexpr int16_t kWordsForm = 98;

// clang-format off
#define TERON_WORDS(X)                                                                             \
    X(FileIsKind, 1)                                                                               \
    X(FileCannotRead, 2)                                                                           \
    X(FileEmpty, 3)                                                                                \
    X(FileNotDatabase, 4)                                                                          \
    X(FileKeptInWal, 5)                                                                            \
    X(JournalIsNoFile, 6)                                                                          \
    X(TableWithoutRowid, 7)                                                                        \
    X(HoldsIndex, 8)                                                                               \
    X(HoldsTrigger, 9)                                                                             \
    X(HoldsView, 10)                                                                               \
    X(HoldsUnknownTable, 11)                                                                       \
    X(EmptyDatabase, 12)                                                                           \
    X(TableMissing, 13)                                                                            \
    X(TableKeysWrong, 14)                                                                          \
    X(FieldMissing, 15)                                                                            \
    X(FieldWithoutType, 16)                                                                        \
    X(FieldTypeWrong, 17)                                                                          \
    X(FileOfOtherProgram, 18)                                                                      \
    X(FileStoredAs, 19)                                                                            \
    X(UploadUnfinished, 20)                                                                        \
    X(NewProjectUnfinished, 21)                                                                    \
    X(ConversionUnfinished, 22)                                                                    \
    X(NoKzUnit, 23)                                                                                \
    X(SaveInterruptedReadOnly, 24)                                                                 \
    X(SfLinesCannotMove, 25)                                                                       \
    X(CopyCannotMake, 26)                                                                          \
    X(CopyCannotOpen, 27)                                                                          \
    X(CopyNameTaken, 28)                                                                           \
    X(CopyNamesUsedUp, 29)                                                                         \
    X(CopyNameAppeared, 30)                                                                        \
    X(NamedFileCannotRead, 31)                                                                     \
    X(FileChangedWhileRead, 32)                                                                    \
    X(WalFileBeside, 33)                                                                           \
    X(TableFieldUnknown, 34)                                                                       \
    X(DbReadOnly, 40)                                                                              \
    X(DbInUse, 41)                                                                                 \
    X(DbDamaged, 42)                                                                               \
    X(DbDiskFull, 43)                                                                              \
    X(DbAccessDenied, 44)                                                                          \
    X(DbNoMemory, 45)                                                                              \
    X(DbCannotReadWrite, 46)                                                                       \
    X(DbContentsUnexpected, 47)                                                                    \
    X(DbFolderReadOnly, 48)                                                                        \
    X(DbReadInProgress, 49)                                                                        \
    X(StrayKzSlots, 60)                                                                            \
    X(StraySfSlots, 61)                                                                            \
    X(KzNotNumbered, 62)                                                                           \
    X(SfNotNumbered, 63)                                                                           \
    X(KzSlotsMissing, 64)                                                                          \
    X(SfWithoutSlotRows, 65)                                                                       \
    X(TooManyKzUnits, 66)                                                                          \
    X(SfOnMissingKz, 67)                                                                           \
    X(SfOutOfSequence, 68)                                                                         \
    X(KzUnitWithoutSf, 69)                                                                         \
    X(KzUnitsWithoutSf, 70)                                                                        \
    X(OneKzUnit, 71)                                                                               \
    X(ManyKzUnits, 72)                                                                             \
    X(OneSfUnit, 73)                                                                               \
    X(ManySfUnits, 74)                                                                             \
    X(ListNext, 75)                                                                                \
    X(ListLast, 76)                                                                                \
    X(ExportWriteProtected, 80)                                                                    \
    X(ExportDiskReadOnly, 81)                                                                      \
    X(ExportNoFolder, 82)                                                                          \
    X(ExportFolderExists, 83)                                                                      \
    X(ExportNameTooLong, 84)                                                                       \
    X(ExportCannotWrite, 85)                                                                       \
    X(FieldValueDamaged, 100)                                                                      \
    X(FieldNotText, 101)                                                                           \
    X(FieldTextWithNul, 102)                                                                       \
    X(FieldTextTooLong, 103)                                                                       \
    X(RunTypeWrong, 104)                                                                           \
    X(OrphanRows, 105)                                                                             \
    X(KzCountTooHigh, 106)                                                                         \
    X(KzIdOutOfRange, 107)                                                                         \
    X(SfIdOutOfRange, 108)                                                                         \
    X(KzSlotNoOutOfRange, 109)                                                                     \
    X(KzSlotRowsMissing, 110)                                                                      \
    X(SfOrderWrong, 111)                                                                           \
    X(RmWithoutRmModule, 112)                                                                      \
    X(SfSlotRowsMissing, 113)                                                                      \
    X(AmpWithoutModule, 114)                                                                       \
    X(AmpMissing, 115)                                                                             \
    X(SsWithoutModule, 116)                                                                        \
    X(SsMissing, 117)                                                                              \
    X(TerminalsWithoutModule, 118)                                                                 \
    X(TerminalsWithoutSlot, 119)                                                                   \
    X(TerminalNumberWrong, 120)                                                                    \
    X(TerminalKeptTwice, 121)                                                                      \
    X(ModuleTerminalsMissing, 122)                                                                 \
    X(KzTerminalsMissing, 123)                                                                     \
    X(ZoneRowsMissing, 124)                                                                        \
    X(ZoneCountNotUpTo, 125)                                                                       \
    X(ZoneCountNotOne, 126)                                                                        \
    X(AmpNotStandby, 127)                                                                          \
    X(StandbyNotAmp, 128)                                                                          \
    X(SecondStandby, 129)                                                                          \
    X(ZoneMapBeyond, 130)                                                                          \
    X(LevelOutOfRange, 131)                                                                        \
    X(FieldNullText, 132)                                                                          \
    X(FieldNullNumber, 133)                                                                        \
    X(FieldNotWhole, 134)                                                                          \
    X(SlotOfSfUnit, 140)                                                                           \
    X(ControlInput, 141)                                                                           \
    X(ControlInputs, 142)                                                                          \
    X(ControlOutput, 143)                                                                          \
    X(ControlOutputs, 144)                                                                         \
    X(InitialVolume, 145)                                                                          \
    X(EqGain, 146)                                                                                 \
    X(FolderNoHome, 200)                                                                           \
    X(FolderCannotMake, 201)                                                                       \
    X(FolderNotAFolder, 202)                                                                       \
    X(StandardFileCannotWrite, 203)                                                                \
    X(TemporaryFileCannotMake, 204)                                                                \
    X(LeftFileCannotRemove, 205)                                                                   \
    X(PortNoOneAndHalfStopBits, 220)                                                               \
    X(PortCannotOpen, 221)                                                                         \
    X(PortInUse, 222)                                                                              \
    X(PortNotOpen, 223)                                                                            \
    X(PortCannotWrite, 224)                                                                        \
    X(PortGone, 225)                                                                               \
    X(PortFailed, 226)                                                                             \
    X(ViewTitle, 240)                                                                              \
    X(CommunicationTitle, 242)                                                                     \
    X(SystemReasonOther, 260)                                                                      \
    X(SystemAccessDenied, 261)                                                                     \
    X(SystemNotPermitted, 262)                                                                     \
    X(SystemReadOnlyDisk, 263)                                                                     \
    X(SystemDiskFull, 264)                                                                         \
    X(SystemQuotaExceeded, 265)                                                                    \
    X(SystemNoSuchFile, 266)                                                                       \
    X(SystemNotAFolder, 267)                                                                       \
    X(SystemIsAFolder, 268)                                                                        \
    X(SystemNameTooLong, 269)                                                                      \
    X(SystemLinkLoop, 270)                                                                         \
    X(SystemBusy, 271)                                                                             \
    X(SystemFileRunning, 272)                                                                      \
    X(SystemIoError, 273)                                                                          \
    X(SystemNoMemory, 274)                                                                         \
    X(SystemTooManyOpen, 275)                                                                      \
    X(SystemFileExists, 276)                                                                       \
    X(SystemFileTooLarge, 277)                                                                     \
    X(SystemNoDevice, 278)                                                                         \
    X(SystemInterrupted, 279)                                                                      \
    X(SystemTryAgain, 280)                                                                         \
    X(SystemFolderNotEmpty, 281)                                                                   \
    X(SystemOtherDevice, 282)                                                                      \
    X(PlaceKzUnit, 300)                                                                            \
    X(PlaceSfUnit, 301)                                                                            \
    X(PlaceSlot, 302)                                                                              \
    X(PlaceInput, 303)
// clang-format on

enum class enmWords : int16_t {
// Turns an entry into an enumerator with its row as the value: X(TableMissing, 13) becomes
// TableMissing = 13. The number must fit int16_t. Changing it makes the program read another row,
// so the row in the master table has to move with it. A name used twice does not compile, but a
// number used twice does, and both names would then show the same text.
#define TERON_WORDS_ENUM(name, no) name = no,
    // The values follow the row numbers, gaps included, and are not positions in the list.
    // DbReadOnly has the value 40 but stands at index 34 of kAllWords, after the entries 1 to 34.
    // Go through kAllWords to visit the texts instead of counting from the first value to the
    // last, which would hit numbers such as 35 that have no name. The comma after the last entry
    // is allowed in an enum and in the array's initializer, so the list needs no special last
    // entry.
    TERON_WORDS(TERON_WORDS_ENUM)
#undef TERON_WORDS_ENUM
};

// The items as one list in the chosen language: "a", "a and b", "a, b and c".
std::string gfn_ListWords(const std::vector<std::string>& items);

// Every name of the list, in its order.
inline constexpr enmWords kAllWords[] = {
#define TERON_WORDS_ALL(name, no) enmWords::name,
    TERON_WORDS(TERON_WORDS_ALL)
#undef TERON_WORDS_ALL
};

// The text in the chosen language with each "**" replaced by the next insert (an insert that is
// missing leaves nothing); empty when the master database holds no row for it.
std::string gfn_Words(enmWords words, const std::vector<std::string>& inserts = {});
