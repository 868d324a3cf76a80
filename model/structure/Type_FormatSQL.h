// The SQL dialects a table description renders for.
#pragma once

#include <cstdint>

enum TypeFormatSpecifiqueSQL : uint8_t { FSSQL_Aucun, FSSQL_MySQL, FSSQL_Oracle };
