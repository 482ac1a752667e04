#pragma once

struct CommandLine;

// The `homestead` command: parses the command line and runs the game or a store command.
int RunHomestead(int argc, char** argv);

// Plays the game as an already parsed command line asks (the browser's page builds one from its
// address). In the browser it returns StillRunning (WindowRunner.h) while the game plays on.
int RunGame(const CommandLine& line);
