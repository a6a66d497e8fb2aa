// sim SCENARIO.json   (or "-" to read the scenario from standard input)
// sim --routes N      (the route dump of airport N)
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include "RouteDump.h"
#include "ScenarioRunner.h"

int main(int argc, char** argv) {
  // A trace runs to tens of megabytes: written in large blocks, not in pages.
  static char outBuffer[1 << 20];
  std::setvbuf(stdout, outBuffer, _IOFBF, sizeof outBuffer);
  if (argc == 3 && std::string(argv[1]) == "--routes") {
    try {
      return sim::dumpRoutes(std::stoi(argv[2]), std::cout, std::cerr);
    } catch (const std::exception&) {
      std::cerr << "sim: --routes takes an airport number\n";
      return 2;
    }
  }
  if (argc != 2) {
    std::cerr << "usage: sim SCENARIO.json   (\"-\" reads standard input)\n"
                 "       sim --routes N      (the route dump of airport N)\n";
    return 2;
  }
  std::string path = argv[1];
  std::string text;
  if (path == "-") {
    text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
  } else {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      std::cerr << "sim: cannot read " << path << "\n";
      return 2;
    }
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
  }
  return sim::runScenarioText(text, std::cout, std::cerr);
}
