// The test programs that link Qt run what a test posted to the application's event loop (the
// posted events and deferred calls, the deferred deletes, the timers already due) and know the
// timers each test started.
//
// Qt lists no timers of its own accord: the event dispatcher names the timers of an object
// that is asked about. So every QObject made on the main thread is noted as it is made and
// forgotten as it goes, through the object hooks Qt keeps for debugging tools (qtHookData,
// the table that tools such as object inspectors fill; its layout is fixed across Qt 6), and
// a test's timers are those of the objects made since the test started: a timer of an object
// from an earlier test, of the application itself or of Qt's own objects is none of its own.
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>

#include "support/PostedWork.h"

// Qt's table of hooks for debugging tools (qhooks_p.h): entry 0 its version, entry 1 its
// size, entries 3 and 4 the calls made as a QObject is made and as it goes.
extern quintptr qtHookData[];

namespace {

enum enmHook : size_t { kHookSize = 1, kHookAddObject = 3, kHookRemoveObject = 4 };
using ObjectHook = void (*)(QObject*);

// What runs may post more (a deferred call that posts the box, a delete that posts a call):
// a few rounds, and no more, so that work that posts itself again cannot hold the test.
constexpr int kRounds = 4;
// The longest a test's timer that fires once is waited for at the test's end: longer than
// any timer the program starts, so that a timer still running then is one that never fires.
constexpr int kLongestWaitMs = 10000;
constexpr int kPollMs = 5;

class QtPostedWork : public IPostedWork {
  public:
    QtPostedWork() = default;
    QtPostedWork(const QtPostedWork&) = delete;
    QtPostedWork& operator=(const QtPostedWork&) = delete;
    // Qt's plugins destroy objects of their own after this program's statics have gone: the
    // hooks are given back first, so that none of them reaches this object once it is gone.
    ~QtPostedWork() override { Uninstall(); }
    void Install();
    void Uninstall();
    void TestStarts() override;
    void Run() override;
    std::vector<std::string> WaitForTimers() override;

  private:
    struct typTimer {
        QObject* Object;
        int Id;
        bool Once;  // a single-shot timer, which ends when it fires
    };
    static void sb_Added(QObject* object);
    static void sb_Removed(QObject* object);
    std::vector<typTimer> TestTimers();

    std::mutex m_Lock;
    std::thread::id m_Main;
    // The objects of the main thread alive, each with its place in the order they were made.
    std::unordered_map<QObject*, uint64_t> m_Objects;
    uint64_t m_Made = 0;
    uint64_t m_MadeAtTestStart = 0;
    ObjectHook m_NextAdded = nullptr;
    ObjectHook m_NextRemoved = nullptr;
};

QtPostedWork g_Work;

void QtPostedWork::Install() {
    m_Main = std::this_thread::get_id();
    if (qtHookData[kHookSize] <= kHookRemoveObject) {
        return;
    }
    m_NextAdded = reinterpret_cast<ObjectHook>(qtHookData[kHookAddObject]);
    m_NextRemoved = reinterpret_cast<ObjectHook>(qtHookData[kHookRemoveObject]);
    qtHookData[kHookAddObject] = reinterpret_cast<quintptr>(&sb_Added);
    qtHookData[kHookRemoveObject] = reinterpret_cast<quintptr>(&sb_Removed);
}

void QtPostedWork::Uninstall() {
    if (qtHookData[kHookAddObject] == reinterpret_cast<quintptr>(&sb_Added)) {
        qtHookData[kHookAddObject] = reinterpret_cast<quintptr>(m_NextAdded);
    }
    if (qtHookData[kHookRemoveObject] == reinterpret_cast<quintptr>(&sb_Removed)) {
        qtHookData[kHookRemoveObject] = reinterpret_cast<quintptr>(m_NextRemoved);
    }
}

void QtPostedWork::sb_Added(QObject* object) {
    if (std::this_thread::get_id() == g_Work.m_Main) {
        const std::lock_guard<std::mutex> lock(g_Work.m_Lock);
        g_Work.m_Objects[object] = g_Work.m_Made++;
    }
    if (g_Work.m_NextAdded != nullptr) {
        g_Work.m_NextAdded(object);
    }
}

void QtPostedWork::sb_Removed(QObject* object) {
    {
        const std::lock_guard<std::mutex> lock(g_Work.m_Lock);
        g_Work.m_Objects.erase(object);
    }
    if (g_Work.m_NextRemoved != nullptr) {
        g_Work.m_NextRemoved(object);
    }
}

void QtPostedWork::TestStarts() {
    const std::lock_guard<std::mutex> lock(m_Lock);
    m_MadeAtTestStart = m_Made;
}

void QtPostedWork::Run() {
    if (QCoreApplication::instance() == nullptr) {
        return;
    }
    for (int round = 0; round < kRounds; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

std::vector<QtPostedWork::typTimer> QtPostedWork::TestTimers() {
    std::vector<QObject*> objects;
    {
        const std::lock_guard<std::mutex> lock(m_Lock);
        for (const auto& [object, made] : m_Objects) {
            if (made >= m_MadeAtTestStart && object != QCoreApplication::instance()) {
                objects.push_back(object);
            }
        }
    }
    std::vector<typTimer> timers;
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (dispatcher == nullptr) {
        return timers;
    }
    for (QObject* object : objects) {
        const auto* timer = qobject_cast<QTimer*>(object);
        const std::string kind = object->metaObject()->className();
        // Qt's own objects keep timers of their own (a cache's, a blinking cursor's) that show
        // nothing; a timer, and Qt's single-shot timer behind QTimer::singleShot, are the test's.
        if (timer == nullptr && kind != "QSingleShotTimer" && kind.starts_with('Q')) {
            continue;
        }
        const bool once = timer != nullptr ? timer->isSingleShot() : kind == "QSingleShotTimer";
        for (const QAbstractEventDispatcher::TimerInfo& info :
             dispatcher->registeredTimers(object)) {
            timers.push_back({object, info.timerId, once});
        }
    }
    return timers;
}

std::vector<std::string> QtPostedWork::WaitForTimers() {
    std::vector<std::string> left;
    if (QCoreApplication::instance() == nullptr) {
        return left;
    }
    const QDeadlineTimer deadline(kLongestWaitMs);
    for (;;) {
        const std::vector<typTimer> timers = TestTimers();
        const bool waiting =
            std::any_of(timers.begin(), timers.end(), [](const typTimer& t) { return t.Once; });
        if (!waiting || deadline.hasExpired()) {
            for (const typTimer& t : timers) {
                const QObject* o = t.Object;
                left.push_back(std::string(o->metaObject()->className()) + " \"" +
                               o->objectName().toStdString() + "\"" +
                               (o->parent() != nullptr
                                    ? std::string(" of ") + o->parent()->metaObject()->className()
                                    : std::string()) +
                               (t.Once ? ", firing once" : ", repeating"));
            }
            return left;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
        Run();
    }
}

}  // namespace

void gsb_InstallPostedWorkRunner() {
    g_Work.Install();
    gsb_SetPostedWork(&g_Work);
}
