#pragma once
// The engine's notices of changes on one connection, for the store that keeps what it has
// read: the rows of the table engine (KeptRows.h). The engine takes one update hook, one
// rollback hook and one authorizer per connection, so one dispatcher serves them. It installs
// the hooks when the connection is held, and the authorizer when the first row is kept (the
// engine then prepares every statement again under it):
//
//   a row inserted, updated or deleted   the rows kept of its table go (the keeper's
//     (also by a cascade)                 own one-row write aside)
//   a DELETE without a condition         made to delete row by row, so that every row is named
//                                         (not of a table never kept: the history log)
//   a rollback of the transaction        all drop everything
//   a ROLLBACK TO a savepoint            all drop everything (named when prepared; the
//                                         connection's kept ROLLBACK TO statements drop on
//                                         their own, see clsDataBase::Execute)
//   a CREATE, DROP or ALTER              all drop everything: a dropped table's rows go
//                                         unnamed, and a new one may take its name
//
// They buy nothing of their own: they keep the kept rows true, whose gain on the first
// operation after opening a project stands in KeptRows.h, and they go with them.
//
// What they cost: a kept table emptied at once is deleted row by row; the engine would
// otherwise truncate it. The history log, whose rows are never kept, is emptied at once.
//
// The connection's closing takes them off (gsb_UnwatchChanges) before anything is freed.
struct sqlite3;
class clsKeptRows;

// Installs the dispatcher on db for kept (which then keeps the rows of db); kept starts empty.
void gsb_WatchChanges(sqlite3* db, clsKeptRows& kept);
// Installs the authorizer of the dispatcher on the connection of kept, once.
void gsb_NameEveryChange(clsKeptRows& kept);
// Takes the dispatcher off db and empties kept, before db closes.
void gsb_UnwatchChanges(sqlite3* db, clsKeptRows& kept);
// Tells every store of db that every row may have changed (a rollback to a savepoint).
void gsb_DropKeptRows(sqlite3* db, clsKeptRows* kept);
