// The floor of start-up: starts Qt, opens the databases that the arguments name, and says "ready".
// Their password is the first line of the input.

#include <QApplication>
#include <iostream>
#include <vector>

#include "bench/plain_database.h"

int main(int argc, char** argv) {
  const QApplication application(argc, argv);
  std::string password;
  std::getline(std::cin, password);
  std::vector<lumivar::bench::PlainDatabase> databases;
  for (int i = 1; i < argc; ++i) databases.emplace_back(argv[i], password);
  std::cout << "ready" << std::endl;
}
