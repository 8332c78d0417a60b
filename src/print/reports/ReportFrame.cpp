/*
 * Runs a report from its description: the texts are loaded first, then a temporary table is
 * created, keyed and filled, read back in key order and bound to the layout by control names. The
 * builder's steps act through ReportRun, which carries the loaded lists and counts the rows. Field
 * names travel in the global g_CreateFldName, written when the table is created and read again
 * when the detail is bound. A scope guard undoes table, transaction and name lists however the run
 * ends.
 */
#include "print/reports/ReportFrame.h"

#include <memory>

#include "data/app/DbErrLog.h"
#include "data/app/DspMsg.h"
#include "data/app/Guard.h"
#include "data/db/DbGlobals.h"
#include "data/db/SqlText.h"
#include "data/master/MasterInfTexts.h"
#include "data/project/CreateFld.h"
#include "data/records/PrintLists.h"
#include "platform/RuntimeFault.h"
#include "print/engine/Paginator.h"
#include "print/engine/ReportPresenter.h"
#include "print/reports/PrintNameLists.h"

namespace {

constexpr int16_t kMsgWriteFailed = 10;  // 99/10: the project database cannot be updated

// The number after a control name's prefix, from at most digits characters.
int ControlNumber(const std::string& name, size_t digits) {
    // Both prefixes in use have 7 characters, so txtItem12 gives 12. A name without a number after
    // the prefix makes stoi throw, which becomes the type mismatch below.
    const std::string tail = name.substr(7, digits);
    size_t used = 0;
    int n = 0;
    try {
        n = std::stoi(tail, &used);
    } catch (const std::exception&) {
        throw RuntimeFault(kFaultTypeMismatch, "Type mismatch: " + name);
    }
    return n;
}

// Only the control name is lowered, so prefix must be given in lower case and be 7 characters
// long.
bool HasPrefix(const std::string& name, const char* prefix) {
    if (name.size() < 7) {
        return false;
    }
    for (size_t i = 0; i < 7; ++i) {
        if (std::tolower(static_cast<unsigned char>(name[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}

void DropTemp(const std::string& table) {
    // The temp. qualifier keeps the drop away from a table of the same name in the project file
    // itself.
    g_ProjectDb.DropTable("IF EXISTS temp." + gfn_QuoteIdent(table));
}

// A failed select gives the same empty data as a table without rows, so the frame then reports
// that there is nothing to print. Null stays apart from empty text.
RptData ReadRows(const std::string& table, const std::string& key) {
    RptData data;
    std::unique_ptr<clsRecordSet> rs;
    if (g_ProjectDb.SelectDB(rs, "*", gfn_QuoteIdent(table), "", "", gfn_QuoteIdent(key)) !=
        kDbDone) {
        return data;
    }
    for (int i = 0; i < rs->FieldCount(); ++i) {
        data.Columns.push_back(rs->FieldName(i));
    }
    for (; !rs->IsEOF(); rs->MoveNext()) {
        std::vector<std::optional<std::string>> row;
        for (int i = 0; i < rs->FieldCount(); ++i) {
            const DbValue& v = rs->Fields(i);
            row.push_back(v.IsNull() ? std::nullopt : std::optional<std::string>(v.AsText()));
        }
        data.Rows.push_back(std::move(row));
    }
    return data;
}

}  // namespace

void ReportRun::Insert(const std::string& values) {
    Insert("", values);
}

void ReportRun::Insert(const std::string& fields, const std::string& values) {
    // Counts before the insert, so a failed row has its number too: if row 3 fails, the log names
    // 3 and the next row is 4.
    ++m_Inserted;
    if (g_ProjectDb.InsertDB(m_Builder.Table, fields, "(" + values + ")") != kDbDone) {
        gsb_CtrlDBErr(g_DbErrFlag, kMsgWriteFailed, m_Builder.Kind, m_Inserted, 0);
    }
}

void ReportRun::Update(const std::string& set, const std::string& where) {
    if (g_ProjectDb.UpdateDB(m_Builder.Table, set, where) != kDbDone) {
        gsb_CtrlDBErr(g_DbErrFlag, kMsgWriteFailed, m_Builder.Kind, m_Inserted, 1);
    }
}

int16_t fn_SetPrintKey(const std::string& table, const std::string& field) {
    return gfn_Guard("fn_SetPrintKey", kFalse, [&] {
        const std::string key = field.empty() ? "SeqNo" : field;
        return g_ProjectDb.SetKey(table, {key}, {kTrue}, {kTrue}, 1, "PrimaryKey") == kTrue
                   ? kTrue
                   : kFalse;
    });
}

void sb_SetCaption(RptSection& section, int16_t count, const std::vector<std::string>& list) {
    gsb_Guard("sb_SetCaption", [&] {
        int done = 0;
        for (auto& c : section.Controls) {
            // count includes entry 0, the report title, so at most count - 1 labels are filled;
            // lblItem1 takes entry 1.
            if (done >= count - 1) {
                break;
            }
            if (!HasPrefix(c.Name, "lblitem")) {
                continue;
            }
            const int n = ControlNumber(c.Name, 2);
            if (n < 0 || static_cast<size_t>(n) >= list.size()) {
                throw RuntimeFault(kFaultSubscript, "Subscript out of range");
            }
            c.Caption = list[static_cast<size_t>(n)];
            ++done;
        }
    });
}

void sb_SetDataFld(RptSection& section, int16_t count) {
    gsb_Guard("sb_SetDataFld", [&] {
        int done = 0;
        for (auto& c : section.Controls) {
            if (done >= count) {
                break;
            }
            if (!HasPrefix(c.Name, "txtitem")) {
                continue;
            }
            const int n = ControlNumber(c.Name, 3);
            // Control numbers start at 1 and field names at 0: txtItem1 shows the first column.
            // The limit count applies to the controls filled, not to their numbers.
            if (n < 1 || n - 1 > kCreateFldLast) {
                throw RuntimeFault(kFaultSubscript, "Subscript out of range");
            }
            c.DataField = g_CreateFldName.at(static_cast<size_t>(n - 1));
            ++done;
        }
    });
}

void sb_CtrlNoData() {
    gfn_DspMsg(32, 2, kTrue, "", "", "");
}

int16_t gfn_RunReport(const typReportBuilder& b) {
    ReportRun run(b);
    // F1: the texts; nothing is made before they are all there.
    std::vector<typRptList> lists{{b.Kind, 0}};
    lists.insert(lists.end(), b.Lists.begin(), b.Lists.end());
    for (const auto& l : lists) {
        std::vector<std::string> texts;
        // True only for the first pass, while no list is stored yet; the value lists always come
        // from the report texts.
        const bool own = b.Captions && run.m_Counts.empty();
        const int16_t n = own ? b.Captions(texts) : gfn_GetPrintInf(l.InfNo, l.InfKind, texts);
        if (n == kDbFailure) {
            return kFalse;
        }
        const size_t k = run.m_Counts.size();
        if (k < b.Needed.size() && n < b.Needed[k]) {
            gfn_DspMsg(32, 1, kTrue, "", "", "");
            return kFalse;
        }
        run.m_Lists.push_back(std::move(texts));
        run.m_Counts.push_back(n);
    }
    // A loader that returns False must leave nothing behind, since ReleaseLists runs only once the
    // guard below exists.
    if (b.LoadLists && !b.LoadLists()) {
        return kFalse;
    }
    // F8 runs on every exit from here on.
    struct CleanUp {
        const typReportBuilder& B;
        ~CleanUp() {
            // An exception leaving a destructor ends the program, so the steps run inside
            // gsb_Guard. A fill step that threw leaves its transaction open, and it is rolled back
            // before the table is dropped.
            gsb_Guard(B.ProcName, [&] {
                if (g_ProjectDb.InTransaction()) {
                    g_ProjectDb.Rollback();
                }
                DropTemp(B.Table);
                if (B.Mask != 0) {
                    gsb_InitPrintInf();
                }
                if (B.ReleaseLists) {
                    B.ReleaseLists();
                }
            });
        }
    } cleanUp{b};
    // The guard object stands outside this call, so the clean-up comes after a failure has been
    // turned into the result False.
    return gfn_Guard(b.ProcName, kFalse, [&]() -> int16_t {
        if (b.Mask != 0) {
            gsb_SetPrintInf(b.Mask);
        }
        // F3: a table left by an earlier run of this connection goes first.
        DropTemp(b.Table);
        g_ProjectDb.CreateTable(b.Table, true);
        int16_t fields = 0;
        for (const auto& c : b.Columns) {
            // Advances fields with each column. The global arrays must stay unchanged until
            // sb_SetDataFld reads them, so a fill step must not describe another table.
            gsb_SetCreateFld(c.Name, c.Type, c.Size, fields);
        }
        g_ProjectDb.CreateField(b.Table, g_CreateFldName, g_CreateFldType, g_CreateFldSize, fields);
        // F4
        if (fn_SetPrintKey(b.Table, b.KeyField) != kTrue) {
            return kFalse;
        }
        // SeqNo is the last column and only orders the rows: of 12 columns 11 are bound. With a
        // key field of its own the table has no such column, and all are bound.
        const int16_t bound = b.KeyField.empty() ? fields - 1 : fields;
        // F5, F6
        if (g_ProjectDb.BeginTrans() != kTrue) {
            throw RuntimeFault(kFaultInternal, g_ProjectDb.LastError());
        }
        b.Fill(run);
        if (g_ProjectDb.CommitTrans() != kTrue) {
            throw RuntimeFault(kFaultInternal, g_ProjectDb.LastError());
        }
        // F7
        const RptData data = ReadRows(b.Table, b.KeyField.empty() ? "SeqNo" : b.KeyField);
        if (data.Rows.empty()) {
            if (!b.QuietWhenEmpty) {
                sb_CtrlNoData();
            }
            return kTrue;
        }
        RptLayout layout = b.Layout();
        layout.TopMargin = 1000;
        layout.BottomMargin = 800;
        layout.LeftMargin = 567;
        layout.RightMargin = 567;
        layout.Title = run.List(0).at(0);
        sb_SetCaption(layout.Section("sctHdr"), run.Count(0), run.List(0));
        sb_SetDataFld(layout.Section("sctDtl"), bound);
        if (b.Bind) {
            // Runs after the standard binding, so a builder can override captions and fields set
            // above.
            b.Bind(run, layout);
        }
        // In another print mode nothing is presented, yet the result is still True.
        if (g_PrintMode == 2 || b.AnyPrintMode) {
            const auto pages = gfn_Paginate(layout, data, gfn_A4Paper(layout.Orientation));
            IReportPresenter* presenter = gfn_ReportPresenter();
            if (presenter == nullptr) {
                throw RuntimeFault(kFaultInternal, "No report presenter.");
            }
            presenter->Present(layout, data, pages);
        }
        return kTrue;
    });
}
