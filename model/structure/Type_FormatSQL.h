// The SQL dialects a table description renders for.
#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

enum TypeFormatSpecifiqueSQL : uint8_t { FSSQL_Aucun, FSSQL_MySQL, FSSQL_Oracle };
BOOST_DESCRIBE_ENUM(TypeFormatSpecifiqueSQL, FSSQL_Aucun, FSSQL_MySQL, FSSQL_Oracle)
