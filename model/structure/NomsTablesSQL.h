// The SQL table names of the product's descriptions: one per table (by the
// class name of its Xi table) and one per parameter block (by its block
// name). The course models and the three access-grant tables have none.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "platform/text/Text.h"

// Every (class or block name, SQL table name) pair.
const std::vector<std::pair<std::u16string_view, std::u16string_view>>& NomsTablesSQL();
// The SQL table name of a table class ("TXiCivilite": "ZTV_CIVILITE") or a
// block ("CFG": "ZTV_PARAMETRESBASES_CONFIG"); empty when it has none.
Chaine NomTableSQL(std::u16string_view ANom);
