// From launch to the first window on the screen, the splash: the program is
// started in a program folder of its own (with the bundled library) on a
// private Xvfb, and timed until the X server maps its first window.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <csignal>
#include <memory>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

// Times a program start as an X client sees it. The benchmark keeps one Xvfb running, watches its
// root window through a fresh connection in each iteration, spawns the program and stops the clock
// when a mapped window holds at least two colours. Watching must begin before the spawn, or the
// map event could be missed. Both the server and the program go through the same pair of
// functions, one spawning and one killing and reaping.
extern char** environ;

namespace lexivane {
namespace {

// Returns the child's pid, or -1 when the spawn fails. The pointer arrays borrow the strings of
// both vectors and end with the null that exec requires; `arguments` needs at least the program
// name. With no file actions, the child inherits open descriptors, which is how Xvfb gets its end
// of the pipe.
pid_t Lancer(const std::vector<std::string>& arguments, const std::vector<std::string>& environnement)
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& variable : environnement)
        envp.push_back(const_cast<char*>(variable.c_str()));
    envp.push_back(nullptr);
    pid_t pid = -1;
    return posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) == 0 ? pid : -1;
}

void Arreter(pid_t pid)
{
    // kill() with 0 or -1 would signal a whole group of processes, so a failed spawn must stop
    // here.
    if (pid <= 0)
        return;
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// A private X server on a free display, for the whole run.
class ServeurX {
public:
    ServeurX()
    {
        int tube[2];
        if (pipe(tube) != 0)
            return;
        // Xvfb picks a free display and writes its number to the descriptor given. With -noreset
        // it does not reset when the last client leaves, as happens between iterations.
        pid_ = Lancer({"Xvfb", "-displayfd", std::to_string(tube[1]), "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"},
                      Environnement(""));
        // Our copy of the write end must go first: otherwise read() would wait forever if Xvfb
        // ended without writing.
        close(tube[1]);
        char numero[16] = {};
        std::size_t lus = 0;
        // Stops at the newline, uncounted: "99\n" leaves lus at 2 and gives ":99". With nothing
        // read, the display stays empty, which marks the failure.
        while (lus < sizeof numero - 1) {
            const ssize_t n = read(tube[0], numero + lus, 1);
            if (n <= 0 || numero[lus] == '\n')
                break;
            ++lus;
        }
        close(tube[0]);
        if (lus > 0)
            affichage_ = ":" + std::string(numero, lus);
    }
    ~ServeurX() { Arreter(pid_); }
    const std::string& Affichage() const { return affichage_; }

    // The environment of this process, with the display and the platform.
    static std::vector<std::string> Environnement(const std::string& affichage)
    {
        std::vector<std::string> variables;
        for (char** v = environ; *v != nullptr; ++v) {
            const std::string variable = *v;
            // Inherited values are dropped so that the ones added below have no duplicate.
            if (!variable.starts_with("DISPLAY=") && !variable.starts_with("QT_QPA_PLATFORM="))
                variables.push_back(variable);
        }
        if (!affichage.empty()) {
            variables.push_back("DISPLAY=" + affichage);
            variables.push_back("QT_QPA_PLATFORM=xcb");
        }
        return variables;
    }

private:
    pid_t pid_ = -1;
    std::string affichage_;
};

// True once the window shows more than one colour: drawn, not only mapped.
bool Peinte(xcb_connection_t* x, xcb_window_t fenetre)
{
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(x, xcb_get_geometry(x, fenetre), nullptr);
    if (g == nullptr)
        return false;
    xcb_get_image_reply_t* image = xcb_get_image_reply(
        x, xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, fenetre, 0, 0, g->width, g->height, ~0u), nullptr);
    free(g);
    if (image == nullptr)
        return false;
    // Pixels are taken as 32 bits each, as the server stores its 24-bit depth.
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(image));
    const int nombre = xcb_get_image_data_length(image) / 4;
    bool plusieurs = false;
    for (int i = 1; i < nombre && !plusieurs; ++i)
        plusieurs = pixels[i] != pixels[0];
    free(image);
    return plusieurs;
}

// Waits up to ten seconds for a window mapped on the screen to be drawn.
bool AttendreFenetre(xcb_connection_t* x)
{
    pollfd attente{xcb_get_file_descriptor(x), POLLIN, 0};
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::vector<xcb_window_t> montrees;
    while (std::chrono::steady_clock::now() < limite) {
        // Empties xcb's own queue before poll(), which sees only the socket and not events already
        // read from it.
        while (xcb_generic_event_t* evenement = xcb_poll_for_event(x)) {
            // The top bit only marks events sent by another client.
            if ((evenement->response_type & 0x7F) == XCB_MAP_NOTIFY)
                montrees.push_back(reinterpret_cast<xcb_map_notify_event_t*>(evenement)->window);
            free(evenement);
        }
        if (xcb_connection_has_error(x) != 0)
            return false;
        for (const xcb_window_t fenetre : montrees)
            if (Peinte(x, fenetre))
                return true;
        // Drawing sends no event here, so a mapped window is looked at again about every
        // millisecond; before that, a map event cuts the 100 ms wait short.
        poll(&attente, 1, montrees.empty() ? 100 : 1);
    }
    return false;
}

// Target: under 250 ms.
void BM_DemarrageJusquALaPremiereFenetre(benchmark::State& etat)
{
    // Static, so repeated calls of this function share one server.
    static ServeurX serveur;
    if (serveur.Affichage().empty()) {
        etat.SkipWithError("Xvfb n'a pas d\xC3\xA9marr\xC3\xA9");
        return;
    }
    // A program folder of its own: the program, the bundled library, no settings.
    const QTemporaryDir dossier;
    const QString programme = dossier.filePath(QStringLiteral("lexivane96"));
    QFile::copy(QStringLiteral(LEXIVANE_PROGRAMME), programme);
    const QDir grilles(QFileInfo(QStringLiteral(LEXIVANE_PROGRAMME)).dir().filePath(QStringLiteral("GRILLES")));
    QDir(dossier.path()).mkdir(QStringLiteral("GRILLES"));
    for (const QString& nom : grilles.entryList(QDir::Files))
        QFile::copy(grilles.filePath(nom), dossier.filePath(QStringLiteral("GRILLES/") + nom));
    const std::vector<std::string> environnement = ServeurX::Environnement(serveur.Affichage());

    for (auto _ : etat) {
        xcb_connection_t* x = xcb_connect(serveur.Affichage().c_str(), nullptr);
        const xcb_window_t racine = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
        const std::uint32_t masque = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(x, racine, XCB_CW_EVENT_MASK, &masque);
        // The round trip makes sure the server has applied the event mask before the program
        // starts.
        free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));

        const auto debut = std::chrono::steady_clock::now();
        const pid_t pid = Lancer({programme.toStdString()}, environnement);
        const bool montree = pid > 0 && AttendreFenetre(x);
        const auto fin = std::chrono::steady_clock::now();
        // Killed and disconnected before the result is tested, so a failure leaves no process
        // behind either.
        Arreter(pid);
        xcb_disconnect(x);
        if (!montree) {
            etat.SkipWithError("aucune fen\xC3\xAAtre ne s'est montr\xC3\xA9" "e");
            return;
        }
        etat.SetIterationTime(std::chrono::duration<double>(fin - debut).count());
    }
}
// Manual time keeps the connection, the kill and the reaping out of the result.
BENCHMARK(BM_DemarrageJusquALaPremiereFenetre)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace lexivane
