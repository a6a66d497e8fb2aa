/*
 * Passes the command line to snapshotMain and returns its exit code.
 */
#include "Screens.h"

int main(int argc, char** argv) {
  return snapshot::snapshotMain(argc, argv);
}
