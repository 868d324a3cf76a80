// The routine of the business rules' walks: it reads the articles the walk
// positioned the tables on (and its own captured data) and answers true to
// stop the walk.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

class TXiCourant;

using TRoutineParcours = std::function<bool()>;

// Positions ATable on each number in turn (passing over those it does not
// hold) and calls ARoutine until it answers true; answers the routine's last
// answer, false when it never ran. The cursor is left where the walk ended.
bool VisiterNumeros(TXiCourant& ATable, const std::vector<uint32_t>& ANumeros, const TRoutineParcours& ARoutine);
