// How long a sheet's save holds up the window while another process keeps
// the settings lock: the five recent sheets, then the tip setting that the
// activation after the save's dialog writes. The goal is about 0.3 s at most
// for the whole action; a wait per write made it 1.5 s.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "settings/LockPatience.h"
#include "window/RegistryStore.h"
#include "window/StoredSettings.h"

namespace {

// A fresh hive in a folder of its own, and its lock held through another open
// file, as another process would hold it.
class HeldHive {
public:
    HeldHive()
    {
        std::string folder = (std::filesystem::temp_directory_path() / "nox-held-XXXXXX").string();
        home = ::mkdtemp(folder.data());
        ::setenv("XDG_CONFIG_HOME", home.c_str(), 1);
        nox::window::WriteShowTipsAtStartup(store, "nox", true);  // makes the hive and its lock
        held = ::open((home / "nox/registry/HKCU.reg.lock").c_str(), O_RDWR | O_CLOEXEC);
        if (held >= 0)
            ::flock(held, LOCK_EX);
    }
    HeldHive(const HeldHive&) = delete;
    HeldHive& operator=(const HeldHive&) = delete;
    ~HeldHive()
    {
        ::close(held);
        std::error_code error;
        std::filesystem::remove_all(home, error);
    }

    nox::window::RegistryStore store;

private:
    std::filesystem::path home;
    int held = -1;
};

void SheetSavedWhileTheLockIsHeld(benchmark::State& state)
{
    HeldHive hive;
    for (auto _ : state) {  // each iteration one action, the next one apart from it
        const auto start = std::chrono::steady_clock::now();
        nox::window::RememberRecentSheet(hive.store, "/home/an/nh\xC3\xA0.noxsheet");
        nox::window::WriteShowTipsAtStartup(hive.store, "nox", true);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        // The next save is another action.
        std::this_thread::sleep_for(nox::settings::LockPatience::kOneAction
                                    + std::chrono::milliseconds(100));
    }
}
BENCHMARK(SheetSavedWhileTheLockIsHeld)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
