#include "gui/UnansweredWrite.h"

std::string UnansweredWrite(const std::string& name, const std::string& error, bool readAfter) {
    return name + ": the switch did not answer (" + error + "); " +
           (readAfter ? "the window shows what it holds now." : "whether it took the write is unknown.");
}

std::string ClosedUnanswered(const std::string& name) {
    return name + ": the switch had not answered when the window closed; whether it took the write is unknown.";
}
