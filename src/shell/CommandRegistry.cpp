#include "shell/CommandRegistry.h"

void CommandRegistry::Register(enmCmdKind kind, int16_t group, int16_t index, Command command) {
    m_Commands[{kind, group, index}] = std::move(command);
}

void CommandRegistry::Unregister(enmCmdKind kind, int16_t group, int16_t index) {
    m_Commands.erase({kind, group, index});
}

bool CommandRegistry::Has(enmCmdKind kind, int16_t group, int16_t index) const {
    return m_Commands.count({kind, group, index}) != 0;
}

bool CommandRegistry::Run(enmCmdKind kind, int16_t group, int16_t index) const {
    auto it = m_Commands.find({kind, group, index});
    if (it == m_Commands.end()) {
        return false;
    }
    // A copy: the command may register or unregister commands while it runs.
    Command command = it->second;
    command();
    return true;
}

CommandRegistry& gfn_Commands() {
    static CommandRegistry registry;
    return registry;
}
