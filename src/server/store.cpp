// Chooses the database by the form of --db.
#include "server/store.h"

std::unique_ptr<Store> OpenStore(const std::string& where)
{
    if (where.rfind("postgresql://", 0) == 0 || where.rfind("postgres://", 0) == 0)
        return OpenPostgresStore(where);
    return OpenSqliteStore(where);
}
