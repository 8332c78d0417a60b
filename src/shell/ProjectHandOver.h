#pragma once
// One copy of the program runs per user (SingleInstance). A second start with a project file
// (a double click on a project in the file manager while the program runs) hands the file to
// the running copy over a local socket beside the lock, "Teron.sock", and ends:
//
//   first copy:   lock taken -> Listen(folder)          (a socket left by a killed copy removed)
//   second copy:  lock busy  -> Send(folder, "/home/ann/site.md2")
//                              "%2Fhome%2Fann%2Fsite.md2\n" ->   (percent-encoded, one line)
//                                                     <- "ok\n"   first copy: here and free
//                              "go\n"                     ->      first copy: FileHanded
//   second copy ends with 0; the first one comes to the front and opens the file.
//
// The first copy answers from its event loop, at once even under a modal dialog, but not
// while it works through a long step (a large project opening). A second start that has no
// answer in its time says that the running copy is busy and that the file was not handed over,
// and closes its end without "go": the first copy, reading the line later, sees its sender
// gone and does nothing with it, so a file is opened only when its second start said it was.
//
// A second start without a file sends an empty line: the first copy comes to the front
// (FrontAsked), and the second one says that the program runs already and ends.
//
// The socket is looked at as the lock is (platform/OwnFile.h): only a socket is removed, and
// only by the copy that holds the lock, so a running copy's socket is never taken from it;
// anything else under the name is left alone and named (Listen's Holds), and the copy runs
// without taking files. A second start connects only to a socket, never through a link, and
// says why it could not hand its file over.
#include <QByteArray>
#include <QLocalServer>
#include <QObject>
#include <string>

#include "platform/OwnFile.h"
#include "shell/HandOverResult.h"

// What kept a copy from listening.
struct typListenFault {
    enmOwnFileHolds Holds = enmOwnFileHolds::Nothing;  // what stands there when no socket
    int Error = 0;  // else the system's error number; 0 and Nothing: it listens
};

class ProjectHandOver : public QObject {
    Q_OBJECT

  public:
    explicit ProjectHandOver(QObject* parent = nullptr);

    // Listens in folder, whose lock this process holds. False when it cannot (something
    // that is no socket stands under the name, the name is too long for a socket, the folder
    // takes no socket): Fault says which.
    bool Listen(const std::string& folder);
    const typListenFault& Fault() const { return m_Fault; }

    // Hands file to the copy listening in folder (an empty one asks it to come to the front).
    // connectMs is how long a copy that has taken the lock but does not listen yet is waited
    // for, answerMs how long its answer is.
    static typHandOver Send(const std::string& folder, const std::string& file,
                            int connectMs = kConnectMs, int answerMs = kAnswerMs);

    static std::string SocketPath(const std::string& folder);
    // True when path fits the name of a local socket, as Qt takes one.
    static bool FitsSocketName(const std::string& path);

    // A copy that has just taken the lock is waited for a while: on a busy machine its
    // connection to the screen, before it listens, takes seconds.
    static constexpr int kConnectMs = 10000;
    static constexpr int kAnswerMs = 10000;
    // A start without a file waits less: it only brings the running window to the front.
    static constexpr int kFrontMs = 3000;

  Q_SIGNALS:
    // A second start handed file over: the bytes of its name as the system gave them to the
    // second start, whatever their encoding (a name from an old archive need not be UTF-8).
    void FileHanded(const QByteArray& file);
    // A second start without a file asked this copy to come to the front.
    void FrontAsked();

  private:
    void sb_Accept();

    QLocalServer m_Server{this};
    typListenFault m_Fault;
};
