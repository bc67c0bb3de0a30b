// Checks what is authored for the game, draws it, and turns glTF models into model files. Its last
// line is one JSON object; it exits with 0 only on success.

#include <cstdio>

#include <CLI/CLI.hpp>

#include "app/launch.h"
#include "author/studio.h"
#include "author/verbs.h"
#include "engine/assets/data.h"
#include "engine/core/log.h"
#include "engine/host/app.h"

int main(int argc, char** argv) {
  using namespace toyshelf;
  using namespace toyshelf::author;

  CLI::App cli("Checks, draws and imports what is authored for the game.", "toyshelf-author");
  // Exactly one subcommand, so when neither `check`, `preview` nor `sheet` was parsed below, it
  // must be `import`.
  cli.require_subcommand(1);
  // Lets `--assets` be given after the subcommand as well as before it.
  cli.fallthrough();
  std::vector<std::filesystem::path> folders;
  cli.add_option("--assets", folders, "Folders of assets laid over the game's")->type_name("DIR");

  std::string path;
  // Shared by three subcommands, of which a run parses only one.
  std::filesystem::path out;
  std::filesystem::path gltf;
  CLI::App* check = cli.add_subcommand("check", "Load every template and hold it to the rules");
  CLI::App* preview = cli.add_subcommand("preview", "Draw a model or a location from four sides");
  preview->add_option("PATH", path, "models/NAME or locations/NAME")->required();
  preview->add_option("--out", out, "The picture to write")->required()->type_name("PNG");
  CLI::App* sheet = cli.add_subcommand("sheet", "Draw every shape, model and location, named");
  sheet->add_option("--out", out, "The picture to write")->required()->type_name("PNG");
  CLI::App* import = cli.add_subcommand("import", "Turn a glTF model into a model file");
  import->add_option("MODEL", gltf, "A .glb or .gltf file")->required()->check(CLI::ExistingFile);
  import->add_option("--out", out, "The model file to write")->required()->type_name("PATH");

  // A value here ends the run before the app is started.
  if (const std::optional<int> exit = ParseCommandLine(cli, argc, argv)) return *exit;

  AppSetup setup;
  setup.screenSize = Vec2(float(Studio::kTile));
  // Put ahead of the folders that the setup already has, in the order given.
  setup.assetFolders.insert(setup.assetFolders.begin(), folders.begin(), folders.end());
  Line line;
  bool isDone = false;
  try {
    // Made inside the `try` so that a failed start is reported as JSON too. It is also destroyed
    // before the `puts` below, so whatever it prints on the way out comes before the last line.
    App app(setup);
    if (check->parsed()) {
      line = Check();
      // A check with findings still prints its counts, but exits with 1. The other verbs signal
      // failure by throwing.
      isDone = line["errors"] == 0;
    } else {
      line = preview->parsed() ? Preview(path, out)
             : sheet->parsed() ? Sheet(out)
                               : Import(gltf, out);
      isDone = true;
    }
  } catch (const std::exception& error) {
    Notify(error.what());
    line = {{"error", error.what()}};
  }
  std::puts(line.dump().c_str());
  return isDone ? 0 : 1;
}
