#pragma once
// Why a replay cannot be watched, in the player's language.

#include <QString>

#include "replay/replay_text.h"

namespace vh {

QString reasonOf(const replay::ReadProblem& problem);

}  // namespace vh
