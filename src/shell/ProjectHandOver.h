#pragma once
// One copy of the program runs per user (SingleInstance). A second start with a project file
// (a double click on a project in the file manager while the program runs) hands the file to
// the running copy over a local socket beside the lock, "Teron.sock", and ends:
//
//   first copy:   lock taken -> Listen(folder)          (a socket left by a killed copy removed)
//   second copy:  lock busy  -> Send(folder, "/home/ann/site.md2")
//                              "%2Fhome%2Fann%2Fsite.md2\n" ->   (percent-encoded, one line)
//                                                     <- "ok\n"   first copy: FileHanded
//   second copy ends with 0; the first one comes to the front and opens the file.
//
// A second start without a file sends an empty line: the first copy comes to the front
// (FrontAsked), and the second one says that the program runs already and ends.
//
// The socket is looked at as the lock is (platform/OwnFile.h): only a socket is removed, and
// only by the copy that holds the lock, so a running copy's socket is never taken from it;
// anything else under the name is left alone and the copy runs without taking files. The
// second copy connects only to a socket, never through a link.
#include <QByteArray>
#include <QLocalServer>
#include <QObject>
#include <QString>
#include <string>

class ProjectHandOver : public QObject {
    Q_OBJECT

  public:
    explicit ProjectHandOver(QObject* parent = nullptr);

    // Listens in folder, whose lock this process holds. False when it cannot (something
    // that is no socket stands under the name, or the folder takes no socket).
    bool Listen(const std::string& folder);
    // Hands file to the copy listening in folder (an empty one asks it to come to the front);
    // true once that copy has taken it.
    static bool Send(const std::string& folder, const std::string& file);

    static std::string SocketPath(const std::string& folder);

  Q_SIGNALS:
    // A second start handed file over: the bytes of its name as the system gave them to the
    // second start, whatever their encoding (a name from an old archive need not be UTF-8).
    void FileHanded(const QByteArray& file);
    // A second start without a file asked this copy to come to the front.
    void FrontAsked();

  private:
    void sb_Accept();

    QLocalServer m_Server{this};
};
