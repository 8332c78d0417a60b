// The scan behind the wiring test: each spelling of a place the program could fill, put in a
// scratch header, is found unless it is a seam object; the look-alikes that hold nothing to fill
// are not.
#include <gtest/gtest.h>

#include <ostream>

#include "SeamScan.h"

// googletest finds this printer by argument-dependent lookup, which searches the namespace of
// typFoundState. It therefore stands in the global namespace, beside that struct; inside the
// unnamed namespace below, the lookup would miss it and a failed comparison would print raw bytes.
// The elements of a vector are printed through it too, so a mismatch on {"Run::keep", false} shows
// as "Run::keep (loose)", and the same name with true as "Run::keep (seam)".
void PrintTo(const typFoundState& state, std::ostream* os) {
    *os << state.Name << (state.Seam ? " (seam)" : " (loose)");
}

namespace {

// What the scratch header's other files declare: an interface, a struct of callbacks, a class
// with a public function member, a record of values, and aliases of a function.
const char* const kKnown = R"(
class IClock { public: virtual ~IClock() = default; };
struct typTickHooks { std::function<void(int)> Tick; int Count = 0; };
class TickSource { public: std::function<void()> OnTick; };
struct typRow { int Id; std::string Name; };
using TickFn = void (*)(int);
typedef std::function<void()> DoneFn;
struct typClockRegistry { std::map<int, IClock*> Clocks; };
)";

// One row of the table: the test learns and scans Header, compares the result with Found, and uses
// Form only to label a failure. The rows are filled by position, so the order of the three fields
// must stay as it is.
struct typCase {
    // Goes into the failure message alone; the scan never gets it, so its wording can change
    // freely.
    const char* Form;
    // Source text for the scan, which no compiler reads. It may therefore use names that nothing
    // declares, such as kLast or fn_Make, as long as the spelling under test is there. The \n
    // escapes matter where a line's end has a meaning: they close a // comment, and after a
    // backslash they continue a #define.
    const char* Header;
    // The whole expected result, in order: a variable missing, added or out of place fails the
    // row. Entries stand sorted by name, not as declared: s_Trait is declared before g_Old, yet
    // g_Old comes first. A variable declared and then defined, as g_Ticks or Registry::s_Last, is
    // listed once. Seam is false for a seam object without static storage, so Window::m_Clock is
    // expected as found but loose. An empty list means that nothing at all may be reported.
    std::vector<typFoundState> Found;
};

// Many rows lean on what kKnown declares. IClock has no data member that holds anything, while
// typClockRegistry holds a map of pointers; so a const unique_ptr to the registry is expected in
// the result and a const unique_ptr to IClock is not. Other rows come in pairs that differ in one
// detail: the lambda with mutable is found, the one without is not. The macro row expects g_name,
// not g_Clock, because the paste g_##name is joined in the macro's own body, with the parameter's
// name and not the argument of the call.
const std::vector<typCase> kCases = {
    // What the program could fill, however its setter is spelt.
    {"a template setter",
     "template <class T> inline T* g_Any = nullptr;\n"
     "template <class T> void gsb_Put(T* p) { g_Any<T> = p; }",
     {{"g_Any", false}}},
    {"a setter made by a macro",
     "#define SEAM_SETTER(T, name) inline T* g_##name = nullptr; \\\n"
     "    inline void gsb_Set##name(T* p) { g_##name = p; }\n"
     "SEAM_SETTER(IClock, Clock)",
     {{"g_name", false}}},
    {"a setter of a smart pointer",
     "void gsb_OwnClock(std::unique_ptr<IClock> clock);\n"
     "namespace { std::unique_ptr<IClock> s_Clock; }",
     {{"s_Clock", false}}},
    {"a setter of a function pointer",
     "void gsb_OnTick(void (*tick)(int));\nvoid (*g_OnTick)(int) = nullptr;",
     {{"g_OnTick", false}}},
    {"a function pointer by its alias", "static TickFn s_Tick;", {{"s_Tick", false}}},
    {"a function by its typedef", "DoneFn g_Done;", {{"g_Done", false}}},
    {"a public std::function member of a global object",
     "extern TickSource g_Ticks;\nTickSource g_Ticks;",
     {{"g_Ticks", false}}},
    {"a struct of callbacks in a global", "typTickHooks g_TickHooks{};", {{"g_TickHooks", false}}},
    {"an unnamed struct of callbacks",
     "struct {\n    std::function<void()> Done;\n} g_Unnamed;",
     {{"g_Unnamed", false}}},
    {"another verb",
     "void gsb_UseClock(IClock* c);\nIClock* g_UsedClock;",
     {{"g_UsedClock", false}}},
    {"a global without a prefix",
     "namespace {\nIClock* theClock = nullptr;\n}",
     {{"theClock", false}}},
    {"a pointer to a constant interface",
     "const IClock* g_ReadClock = nullptr;",
     {{"g_ReadClock", false}}},
    {"an accessor returning a function's static pointer",
     "IClock*& gfn_ClockRef() {\n    static IClock* clock = nullptr;\n    return clock;\n}",
     {{"gfn_ClockRef::clock", false}}},
    {"a hook struct behind an accessor",
     "typTickHooks& gfn_Hooks() {\n    static typTickHooks hooks;\n    return hooks;\n}",
     {{"gfn_Hooks::hooks", false}}},
    {"a static member and its definition",
     "class Registry {\n  public:\n    static IClock* s_Last;\n};\nIClock* Registry::s_Last = "
     "nullptr;",
     {{"Registry::s_Last", false}}},
    {"a static of a lambda in a global's initialiser",
     "auto gfn_Later = [] {\n    static IClock* clock = nullptr;\n    return clock;\n};",
     {{"gfn_Later::clock", false}}},
    {"a registry of pointers", "std::map<int, IClock*> g_Clocks;", {{"g_Clocks", false}}},
    {"a global behind an export macro and a macro call",
     "Q_DECLARE_METATYPE(IClock)\nstatic IClock* s_Exported;",
     {{"s_Exported", false}}},
    {"an attribute before the declaration",
     "[[maybe_unused]] static IClock* s_Marked = nullptr;",
     {{"s_Marked", false}}},
    {"alignas before the declaration",
     "alignas(16) IClock* g_Aligned = nullptr;",
     {{"g_Aligned", false}}},
    {"a type by decltype",
     "IClock* gfn_Clock();\ndecltype(gfn_Clock()) g_Same = nullptr;",
     {{"g_Same", false}}},
    {"a template alias of a pointer",
     "template <class T>\nusing Ptr = T*;\nPtr<IClock> g_ByAlias;",
     {{"g_ByAlias", false}}},
    {"a static reference to a pointer to a constant",
     "const IClock*& gfn_Slot();\nstatic const IClock*& s_Slot = gfn_Slot();",
     {{"s_Slot", false}}},
    {"a static reference to a hook struct",
     "static typTickHooks& s_Hooks = *new typTickHooks;",
     {{"s_Hooks", false}}},
    {"a function's static reference to a pointer",
     "IClock*& gfn_Slot();\nvoid Use() {\n    static IClock*& slot = gfn_Slot();\n}",
     {{"Use::slot", false}}},
    {"a pointer initialised in parentheses",
     "IClock* g_Paren(nullptr);\nstd::vector<IClock*> g_Sized(kLast + 1);",
     {{"g_Paren", false}, {"g_Sized", false}}},
    {"a function's static initialised in parentheses",
     "void Run() {\n    static std::function<void()> done(fn_Make());\n}",
     {{"Run::done", false}}},
    {"a pointer by a trait's name",
     "static std::add_pointer_t<IClock> s_Trait = nullptr;\nstd::add_pointer<IClock>::type g_Old;",
     {{"g_Old", false}, {"s_Trait", false}}},
    {"a value of any type", "std::any g_Anything;", {{"g_Anything", false}}},
    {"a variant of Qt's",
     "static QVariant s_Held;\nQVariantMap g_Named;",
     {{"g_Named", false}, {"s_Held", false}}},
    {"a constant smart pointer to a registry",
     "static const std::unique_ptr<typClockRegistry> s_Registry =\n"
     "    std::make_unique<typClockRegistry>();\n"
     "const std::shared_ptr<std::map<int, IClock*>> g_Shared;",
     {{"g_Shared", false}, {"s_Registry", false}}},
    {"a constant pointer to a registry",
     "typClockRegistry* const g_Registry = new typClockRegistry;",
     {{"g_Registry", false}}},
    {"a second declarator of a hook struct",
     "static typTickHooks s_First, s_Second;",
     {{"s_First", false}, {"s_Second", false}}},
    {"a pointer declared after a value",
     "static int s_Count = 0, *s_Where = nullptr;\nIClock g_Value, *g_Where;",
     {{"g_Where", false}, {"s_Where", false}}},
    {"a function's static declared second",
     "void Run() {\n    static int calls = 0, *last = nullptr;\n}",
     {{"Run::last", false}}},
    {"a second seam object",
     "clsSeam<IClock*> g_A{kSeamAtStart, {\"a\"}}, g_B{kSeamAtStart, {\"b\"}};",
     {{"g_A", true}, {"g_B", true}}},
    // A type that "auto" takes from what makes it, and the other holders of a pointer.
    {"a constant auto made by std::make_unique",
     "static const auto s_Made = std::make_unique<typClockRegistry>();",
     {{"s_Made", false}}},
    {"a constant auto made by new",
     "static const auto s_New = new typClockRegistry;\n"
     "static const auto s_NewParen = new typClockRegistry();",
     {{"s_New", false}, {"s_NewParen", false}}},
    {"an inline constant auto",
     "inline const auto g_Inline = std::make_unique<typClockRegistry>();",
     {{"g_Inline", false}}},
    {"a constant auto made by std::make_shared",
     "static const auto s_Shared = std::make_shared<typClockRegistry>();",
     {{"s_Shared", false}}},
    {"a function's constant auto",
     "void Run() {\n    static const auto registry = std::make_unique<typClockRegistry>();\n}",
     {{"Run::registry", false}}},
    {"Qt's shared pointer", "QSharedPointer<IClock> g_QShared;", {{"g_QShared", false}}},
    {"Qt's scoped pointer", "static QScopedPointer<IClock> s_QScoped;", {{"s_QScoped", false}}},
    {"a span", "std::span<IClock> g_Span;", {{"g_Span", false}}},
    {"a lambda that keeps what it was handed",
     "static auto s_Remember = [clock = static_cast<IClock*>(nullptr)](IClock* next) mutable {\n"
     "    std::swap(clock, next);\n    return next;\n};",
     {{"s_Remember", false}}},
    {"a function's lambda that keeps what it was handed",
     "void Run(IClock* c) {\n    static auto keep = [c]() mutable { return c; };\n}",
     {{"Run::keep", false}}},
    // A seam object, and one that is no variable of static storage.
    {"a seam object",
     "clsSeam<IClock*> g_Clock{kSeamAtStart, {\"gsb_SetClock\"}};",
     {{"g_Clock", true}}},
    {"a seam object as a member",
     "class Window {\n    clsSeam<IClock*> m_Clock{kSeamAtStart, {\"x\"}};\n};",
     {{"Window::m_Clock", false}}},
    {"a seam object made in a function",
     "void Run() {\n    clsSeam<IClock*> local{kSeamAtStart, {\"x\"}};\n}",
     {{"Run::local", false}}},
    {"a seam object of a function's static",
     "IClock* Later() {\n    static clsSeam<IClock*> later{kSeamAtStart, {\"x\"}};\n"
     "    return later.Get();\n}",
     {{"Later::later", true}}},
    // Nothing to fill: constants, values, references, functions, members, locals, lambdas.
    {"constant tables and pointers",
     "constexpr const char* kName = \"a\";\nconst char* const kNames[] = {\"a\"};\n"
     "IClock* const g_Fixed = nullptr;\nstatic const std::function<void()> kNone;",
     {}},
    {"values and records",
     "int16_t g_Count = 0;\ntypRow g_Row;\nstd::vector<typRow> g_Rows;\nconst char* g_Text = "
     "\"a\";",
     {}},
    {"a reference bound once", "extern IClock& g_SameClock;", {}},
    {"references to a constant, or to what holds nothing to fill",
     "static const typTickHooks& kHooks = *new typTickHooks;\nstatic IClock& s_Clock = "
     "*new IClock;",
     {}},
    {"declarations of functions",
     "void gsb_SetClock(const IClock* clock);\nIClock* gfn_Clock();\n"
     "typTickHooks& gfn_TickHooks();\nvoid Run(void (*tick)(int), std::function<void()> done);",
     {}},
    {"members and locals",
     "class Link {\n    IClock* m_Clock = nullptr;\n    std::function<void()> m_Done;\n"
     "    void Run() { IClock* local = m_Clock; static const int kTimes = 2; }\n};",
     {}},
    {"constant handles to what holds nothing to fill, or to a constant",
     "static const std::unique_ptr<IClock> kClock;\n"
     "const std::shared_ptr<const typClockRegistry> kRegistry;\n"
     "const std::any kNothing;\nconst QVariant kEmpty;",
     {}},
    {"several values in one declaration",
     "static int s_A = 0, s_B(2);\nstd::map<int, int> g_M, g_N;\nint Sum(int a, int b);",
     {}},
    {"a lambda of its own type", "auto NoRename = [](auto&, int16_t) {};", {}},
    {"a lambda whose captures its calls cannot change",
     "static auto s_Fixed = [n = 2](int k) { return n * k; };",
     {}},
    {"constant autos made of what holds nothing to fill, or of a constant",
     "static const auto kClock = std::make_unique<IClock>();\n"
     "static const auto kFixed = std::make_shared<const typClockRegistry>();\n"
     "static const auto kRow = new const typRow{};\nstatic const auto kCount = 3;",
     {}},

    {"comments and strings",
     "// IClock* g_Commented;\n/* IClock* g_Block; */\nconst char* const kText = \"IClock* "
     "g_Quoted;\";",
     {}},
};

// Runs each row of kCases through the same steps: learn the shared declarations, learn the row's
// own text, then scan that text alone. A new spelling needs only a new row, and the rows do not
// depend on their order.
TEST(SeamScanTest, FindsWhatTheProgramCouldFillInEachSpelling) {
    for (const typCase& c : kCases) {
        // A new scan for each row, because the object keeps the classes, aliases and names it has
        // met. With one shared scan, an alias such as Ptr or a class such as Registry from one row
        // would be known in the later ones and could change their results.
        clsStateScan scan;
        // Learned but never scanned, so a row can use typTickHooks or TickFn as if another file
        // declared them, and nothing of kKnown itself appears in the result.
        scan.Learn(kKnown);
        // The row's own text is learned before it is scanned as well, since it can declare types
        // that its variables use: Ptr<IClock> is known as a pointer only through the alias in the
        // same header.
        scan.Learn(c.Header);
        // EXPECT rather than ASSERT, so that one failing row does not keep the rest from running;
        // the message gives the form and the full text to tell which row it was.
        EXPECT_EQ(scan.Scan(c.Header), c.Found) << c.Form << ":\n" << c.Header;
    }
}

// Every declarator of a declaration is read, so that the variables the libraries hold are all
// known to the scan by their own names, the second of "static int a, b;" as the first.
TEST(SeamScanTest, ReadsEveryDeclaratorOfADeclaration) {
    // Four variables in two declarations, one at namespace scope and one in a function. Three are
    // plain int and only last is a pointer, which sets apart what Scan reports from what Read
    // knows.
    const char* const header =
        "static int s_First = 0, s_Second = 0;\nvoid Run() {\n    static int calls, *last;\n}";
    // kKnown is not needed here, as the text uses no type but int and a pointer to it.
    clsStateScan scan;
    scan.Learn(header);
    // This call also has to come before the loop below, since Read answers only for sources
    // already scanned. The expected vector stands in parentheses of its own because the
    // preprocessor would otherwise take the comma inside its braces as one between macro
    // arguments.
    EXPECT_EQ(scan.Scan(header), (std::vector<typFoundState>{{"Run::last", false}}));
    // The names are given without their function: Scan reports "Run::last", but Read is asked for
    // "last". The three int variables must be known as well, although Scan leaves them out of its
    // result.
    for (const char* name : {"s_First", "s_Second", "calls", "last"}) {
        EXPECT_TRUE(scan.Read(name)) << name;
    }
}

}  // namespace
