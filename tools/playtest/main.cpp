// Plays the real game headless, as a player would, and reports on it in one JSON line.

#include <algorithm>
#include <cstdio>
#include <set>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "playtest/bench.h"
#include "playtest/monkey/monkey.h"
#include "playtest/play/road.h"
#include "playtest/session.h"
#include "playtest/stops.h"

namespace toyshelf::playtest {
namespace {

int Tour(Session& session, const std::filesystem::path& shots,
         const std::vector<std::string>& only) {
  // A set drops names given twice. It only filters: the pictures follow the order of Stops(),
  // whatever order --only lists.
  const std::set<std::string> wanted(only.begin(), only.end());
  for (const std::string& name : wanted) {
    // Every name is checked before the first stop is played, so an unknown one ends the run at
    // once with 2, while a fault met on the way gives 1.
    if (std::ranges::none_of(Stops(), [&](const Stop& stop) { return stop.name == name; })) {
      Notify("there is no stop '" + name + "'");
      return 2;
    }
  }
  int reached = 0;
  for (const Stop& stop : Stops()) {
    if (!wanted.empty() && !wanted.contains(stop.name)) continue;
    stop.reach(session);
    session.Shot(shots / (stop.name + ".png"));
    ++reached;
  }
  std::puts(Summary(session, nlohmann::json{{"stops", reached}}.dump()).c_str());
  return Faults::Count() == 0 ? 0 : 1;
}

}  // namespace
}  // namespace toyshelf::playtest

int main(int argc, char** argv) {
  using namespace toyshelf;
  using namespace toyshelf::playtest;

  CLI::App cli("Plays the game headless, as a player would.", "toyshelf-playtest");
  // Exactly one subcommand has to be given, so once parsing succeeds one of the branches below
  // returns, unless something throws.
  cli.require_subcommand(1);
  // Subcommands take over this setting when they are added, so it comes before add_subcommand. It
  // lets the shared flags stand after the subcommand's name too.
  cli.fallthrough();
  LaunchOptions options;
  options.AddFlags(cli);
  options.seed = 1;
  // Without --save, each run starts as a first launch, in a folder of its own.
  options.saveFolder.clear();

  // Shared by three subcommands. Only tour requires it; play and monkey leave it empty when the
  // flag is not given, and an empty path means no pictures there.
  std::filesystem::path shots;
  std::vector<std::string> only;
  CLI::App* tour = cli.add_subcommand("tour", "Reach each stop and write DIR/NAME.png");
  tour->add_option("--shots", shots, "Folder for the pictures")->required()->type_name("DIR");
  tour->add_option("--only", only, "Only these stops")->delimiter(',')->type_name("A,B,...");
  CLI::App* bench = cli.add_subcommand("bench", "Time the heaviest moments");
  int levels = 1;
  CLI::App* play = cli.add_subcommand("play", "Play more locations from what the save holds");
  play->add_option("--levels", levels, "How many locations to win")->check(CLI::PositiveNumber);
  play->add_option("--shots", shots, "Folder for pictures of the moments met")->type_name("DIR");
  bool isQuitInPart = false;
  play->add_flag("--quit-in-part", isQuitInPart,
                 "First quit amid a part and relaunch, and check that the built parts come back");

  int frames = 20000;
  CLI::App* monkey =
      cli.add_subcommand("monkey", "Random taps, drags, back keys and relaunches, then a win");
  monkey->add_option("--frames", frames, "How long to play at random")->check(CLI::PositiveNumber);
  monkey->add_option("--shots", shots, "Folder for a picture of where it got stuck")
      ->type_name("DIR");

  if (const std::optional<int> exit = ParseCommandLine(cli, argc, argv)) return *exit;

  try {
    if (bench->parsed()) return Bench(options);
    // Declared before the session and so destroyed after it: the folder object outlives the game
    // that was given its path.
    const TemporaryFolder fresh;
    if (options.saveFolder.empty()) options.saveFolder = fresh.Path();
    Session session(options);
    if (tour->parsed()) return Tour(session, shots, only);
    if (play->parsed()) {
      // Runs on the same session as Play, which then launches again and goes on from the save this
      // check left behind. A failed check ends the run with 1 before any location is counted.
      if (isQuitInPart && !QuitInPart(session)) return 1;
      return Play(session, levels, shots);
    }
    if (monkey->parsed()) return Monkey(session, frames, shots);
  } catch (const std::exception& error) {
    Notify(error.what());
  }
  return 1;
}
