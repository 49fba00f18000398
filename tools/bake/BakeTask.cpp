/*
 * Stores packed lines through the `Write` for bytes, with their keyword as the kind, and runs
 * external programs for the bakers, collecting what they print through a pipe.
 */
#include "bake/BakeTask.h"

#include "engine/content/Outline.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <system_error>

namespace vetora {

void BakeTask::Write(const std::string& name, const Node& node) {
    Write(name, node.keyword, PackNode(node));
}

std::string BakeTask::Run(const std::vector<std::string>& command) {
    // The extra last element stays null and ends the argument list for `posix_spawnp`.
    std::vector<char*> arguments(command.size() + 1);
    for (std::size_t i = 0; i < command.size(); ++i)
        arguments[i] = const_cast<char*>(command[i].c_str());

    std::array<int, 2> ends{};
    // Other threads spawn programs too; a child that inherited this write end would hold the pipe
    // open after ours has ended.
    if (pipe2(ends.data(), O_CLOEXEC) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot run " + command.at(0));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this copy is open, `read` would never report the end.
    close(ends[1]);

    // Read before waiting: a child that has filled the pipe blocks until it is emptied, and would
    // never exit.
    std::string output;
    std::array<char, 4096> block{};
    for (ssize_t size = 0; (size = read(ends[0], block.data(), block.size())) > 0;)
        output.append(block.data(), static_cast<std::size_t>(size));
    close(ends[0]);

    if (failure != 0)
        throw std::system_error(failure, std::generic_category(), "cannot run " + command.at(0));
    int status = 0;
    if (waitpid(child, &status, 0) != child || status != 0)
        throw std::runtime_error(command.at(0) + " failed: " + output);
    return output;
}

} // namespace vetora
