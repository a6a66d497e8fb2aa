// sim SCENARIO.json   (or "-" to read the scenario from standard input)
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include "ScenarioRunner.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: sim SCENARIO.json   (\"-\" reads standard input)\n";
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
