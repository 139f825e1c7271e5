// Runs one workload in DuckDB: imports the relations from their CSV files
// (every column as text, as relalg compares them), then writes the query's
// rows to a CSV file. The import is part of the time, as it is for SQLite.
//
//   node duckdb.mjs OUT.csv SQL NAME=COLUMNS=FILE...   (COLUMNS like a,b,c,d)
import { DuckDBInstance } from '@duckdb/node-api';

const [out, sql, ...relations] = process.argv.slice(2);
// As many threads as the benchmark gives every program cores.
const threads = process.env.DUCKDB_THREADS;
const instance = await DuckDBInstance.create(':memory:', threads ? { threads } : {});
const connection = await instance.connect();
const quoted = (text) => "'" + text.replaceAll("'", "''") + "'";
for (const relation of relations) {
  const [name, columns, file] = relation.split('=');
  const types = columns.split(',').map((c) => `'${c}': 'VARCHAR'`).join(', ');
  // Rows keep the file's order, so rowid numbers them as SQLite's does.
  await connection.run(
    `CREATE TABLE ${name} AS SELECT * FROM read_csv(${quoted(file)}, header = false, ` +
      `auto_detect = false, delim = ',', quote = '', columns = {${types}})`);
}
await connection.run(`COPY (${sql}) TO ${quoted(out)} (HEADER false, QUOTE '')`);
