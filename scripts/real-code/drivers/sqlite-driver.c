/* Runs an in-memory SQLite database and prints what its queries answer.
 *
 * The library is built with SQLITE_OS_OTHER=1: the only operating-system
 * layer is the file-less one below, and memory comes from a static heap
 * (SQLITE_ENABLE_MEMSYS5), so the program needs nothing from the C library
 * beyond memory and string functions and printf. Every value it prints is
 * independent of the machine: no addresses, sizes or memory statistics. */
#include <stdio.h>
#include <string.h>

#include "sqlite3.h"

static long long Heap[(3 << 20) / sizeof(long long)];

/* The file-less operating-system layer: opening a file fails, randomness and
 * time are fixed. */
static int noOpen(sqlite3_vfs *Vfs, sqlite3_filename Name, sqlite3_file *File,
                  int Flags, int *OutFlags) {
  (void)Vfs; (void)Name; (void)Flags; (void)OutFlags;
  File->pMethods = 0;
  return SQLITE_CANTOPEN;
}

static int noDelete(sqlite3_vfs *Vfs, const char *Name, int SyncDir) {
  (void)Vfs; (void)Name; (void)SyncDir;
  return SQLITE_IOERR_DELETE;
}

static int noAccess(sqlite3_vfs *Vfs, const char *Name, int Flags,
                    int *Result) {
  (void)Vfs; (void)Name; (void)Flags;
  *Result = 0;
  return SQLITE_OK;
}

static int fullPathname(sqlite3_vfs *Vfs, const char *Name, int Size,
                        char *Out) {
  (void)Vfs;
  sqlite3_snprintf(Size, Out, "%s", Name);
  return SQLITE_OK;
}

static int fixedRandomness(sqlite3_vfs *Vfs, int Size, char *Out) {
  unsigned State = 12345;
  (void)Vfs;
  for (int I = 0; I < Size; ++I) {
    State = State * 1103515245u + 12345u;
    Out[I] = (char)(State >> 16);
  }
  return Size;
}

static int noSleep(sqlite3_vfs *Vfs, int Microseconds) {
  (void)Vfs;
  return Microseconds;
}

/* 2026-01-01 12:00:00 as a Julian day number in milliseconds. */
static int fixedTime(sqlite3_vfs *Vfs, sqlite3_int64 *Now) {
  (void)Vfs;
  *Now = 212444107200000LL;
  return SQLITE_OK;
}

static int fixedTimeDouble(sqlite3_vfs *Vfs, double *Now) {
  sqlite3_int64 Ms;
  fixedTime(Vfs, &Ms);
  *Now = Ms / 86400000.0;
  return SQLITE_OK;
}

static int noLastError(sqlite3_vfs *Vfs, int Size, char *Out) {
  (void)Vfs; (void)Size; (void)Out;
  return 0;
}

static sqlite3_vfs MemoryOnly = {
    2,    sizeof(sqlite3_file), 64,           0,        "memory-only", 0,
    noOpen, noDelete,           noAccess,     fullPathname, 0,         0,
    0,    0,                    fixedRandomness, noSleep, fixedTimeDouble,
    noLastError, fixedTime,     0,            0,        0};

int sqlite3_os_init(void) { return sqlite3_vfs_register(&MemoryOnly, 1); }
int sqlite3_os_end(void) { return SQLITE_OK; }

static sqlite3 *Db;
static int Failed;

static void check(int Status, const char *What) {
  if (Status != SQLITE_OK && Status != SQLITE_DONE && Status != SQLITE_ROW) {
    printf("error %d in %s: %s\n", Status, What, sqlite3_errmsg(Db));
    Failed = 1;
  }
}

static void exec(const char *Sql) {
  char *Message = 0;
  if (sqlite3_exec(Db, Sql, 0, 0, &Message) != SQLITE_OK) {
    printf("error in %s: %s\n", Sql, Message ? Message : "?");
    sqlite3_free(Message);
    Failed = 1;
  }
}

/* Prints every row of Sql, its columns as text separated by '|'; doubles
 * also as printf prints them. */
static void query(const char *Sql) {
  sqlite3_stmt *Stmt;
  int Rows = 0;
  printf("-- %s\n", Sql);
  check(sqlite3_prepare_v2(Db, Sql, -1, &Stmt, 0), Sql);
  if (!Stmt)
    return;
  int Status;
  while ((Status = sqlite3_step(Stmt)) == SQLITE_ROW) {
    int Columns = sqlite3_column_count(Stmt);
    for (int C = 0; C < Columns; ++C) {
      if (C)
        putchar('|');
      switch (sqlite3_column_type(Stmt, C)) {
      case SQLITE_NULL:
        printf("NULL");
        break;
      case SQLITE_INTEGER:
        printf("%lld", sqlite3_column_int64(Stmt, C));
        break;
      case SQLITE_FLOAT: {
        double Value = sqlite3_column_double(Stmt, C);
        printf("%s [%f %.9e]", (const char *)sqlite3_column_text(Stmt, C),
               Value, Value);
        break;
      }
      default:
        printf("%s", (const char *)sqlite3_column_text(Stmt, C));
      }
    }
    putchar('\n');
    ++Rows;
  }
  check(Status, Sql);
  check(sqlite3_finalize(Stmt), Sql);
  printf("-- %d rows\n", Rows);
}

static unsigned Seed = 20261217;

static unsigned nextRandom(unsigned Limit) {
  Seed = Seed * 1664525u + 1013904223u;
  return (Seed >> 8) % Limit;
}

static const char *const Syllables[] = {"ka", "lo", "mi", "nu", "sa",
                                        "te", "vi", "ro", "ze", "ha"};

static void randomName(char *Out) {
  int Parts = 2 + nextRandom(3);
  Out[0] = 0;
  for (int I = 0; I < Parts; ++I)
    strcat(Out, Syllables[nextRandom(10)]);
  Out[0] -= 'a' - 'A';
}

static void fill(void) {
  static const char *const Departments[] = {
      "Accounts", "Building", "Catering", "Design",
      "Export",   "Finance",  "Garage",   "Haulage"};
  exec("CREATE TABLE dept(id INTEGER PRIMARY KEY, name TEXT NOT NULL,"
       " budget REAL);"
       "CREATE TABLE emp(id INTEGER PRIMARY KEY, name TEXT, dept INTEGER"
       " REFERENCES dept(id), salary REAL, age INTEGER, boss INTEGER);"
       "CREATE TABLE sale(id INTEGER PRIMARY KEY, emp INTEGER, amount"
       " INTEGER, note TEXT);"
       "CREATE INDEX sale_emp ON sale(emp);");
  sqlite3_stmt *Stmt;
  check(sqlite3_prepare_v2(Db, "INSERT INTO dept VALUES(?1, ?2, ?3)", -1,
                           &Stmt, 0), "dept");
  for (int I = 0; I < 8; ++I) {
    sqlite3_bind_int(Stmt, 1, I + 1);
    sqlite3_bind_text(Stmt, 2, Departments[I], -1, SQLITE_STATIC);
    sqlite3_bind_double(Stmt, 3, 10000.0 * (I + 1) / 3.0);
    check(sqlite3_step(Stmt), "dept");
    sqlite3_reset(Stmt);
  }
  sqlite3_finalize(Stmt);

  exec("BEGIN");
  check(sqlite3_prepare_v2(Db, "INSERT INTO emp VALUES(NULL,?,?,?,?,?)", -1,
                           &Stmt, 0), "emp");
  for (int I = 0; I < 300; ++I) {
    char Name[32];
    randomName(Name);
    sqlite3_bind_text(Stmt, 1, Name, -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(Stmt, 2, 1 + nextRandom(8));
    sqlite3_bind_double(Stmt, 3, 1500.0 + nextRandom(500000) / 100.0);
    sqlite3_bind_int(Stmt, 4, 20 + nextRandom(45));
    if (I < 10)
      sqlite3_bind_null(Stmt, 5);
    else
      sqlite3_bind_int(Stmt, 5, 1 + nextRandom(I));
    check(sqlite3_step(Stmt), "emp");
    sqlite3_reset(Stmt);
  }
  sqlite3_finalize(Stmt);

  check(sqlite3_prepare_v2(Db, "INSERT INTO sale(emp, amount, note) VALUES"
                           "(?, ?, printf('n%03d', ?))", -1, &Stmt, 0),
        "sale");
  for (int I = 0; I < 600; ++I) {
    sqlite3_bind_int(Stmt, 1, 1 + nextRandom(300));
    sqlite3_bind_int64(Stmt, 2, (sqlite3_int64)nextRandom(1000000) * 7919);
    sqlite3_bind_int(Stmt, 3, I % 1000);
    check(sqlite3_step(Stmt), "sale");
    sqlite3_reset(Stmt);
  }
  sqlite3_finalize(Stmt);
  exec("COMMIT");
}

static const char *const Queries[] = {
    "SELECT count(*), sum(age), min(name), max(name), total(salary) FROM emp",
    "SELECT d.name, count(*), sum(e.salary), avg(e.age), min(e.salary),"
    " max(e.salary) FROM emp e JOIN dept d ON e.dept = d.id GROUP BY d.id"
    " ORDER BY d.name",
    "SELECT upper(name), lower(name), length(name), substr(name, 2, 3),"
    " replace(name, 'a', '@'), name || '#' || id, instr(name, 'o'),"
    " trim('  ' || name || '  '), hex(substr(name, 1, 2))"
    " FROM emp WHERE id % 37 = 0 ORDER BY name DESC, id",
    "SELECT id, salary * 1.07, salary / 3, (age * age) % 97,"
    " round(salary / 7.0, 2), printf('%.4f|%10.3e|%d|%x|%5.1f%%', salary /"
    " age, salary, id * 100000, id * 12345, age * 1.5), cast(salary AS"
    " INTEGER), salary > 3000 FROM emp WHERE age BETWEEN 30 AND 33"
    " ORDER BY salary DESC LIMIT 25",
    "SELECT e.name, b.name, e.age - b.age FROM emp e LEFT JOIN emp b"
    " ON e.boss = b.id WHERE e.id <= 15 OR e.id % 50 = 0 ORDER BY e.id",
    "SELECT e.dept, count(s.id), sum(s.amount), sum(s.amount) / count(s.id),"
    " max(s.amount) * 1000003 FROM emp e JOIN sale s ON s.emp = e.id"
    " GROUP BY e.dept HAVING count(s.id) > 10 ORDER BY 3 DESC",
    "SELECT name, dept, salary, rank() OVER (PARTITION BY dept ORDER BY"
    " salary DESC) AS r, sum(age) OVER (PARTITION BY dept) FROM emp"
    " WHERE id % 9 = 1 ORDER BY dept, r",
    "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n"
    " WHERE x < 200) SELECT sum(x), sum(x * x * x * 123456789),"
    " sum(1.0 / x), group_concat(x % 7, '') FROM n",
    "SELECT age / 10 * 10 AS decade, count(*), group_concat(substr(name, 1, 1),"
    " ''), avg(salary) FROM emp GROUP BY decade ORDER BY decade",
    "SELECT name FROM emp WHERE name LIKE '%ka%' AND name GLOB '*[mn]*'"
    " ORDER BY length(name), name LIMIT 12",
    "SELECT typeof(1), typeof(1.5), typeof('x'), typeof(NULL), typeof(x'00'),"
    " 7 / 2, 7 % 3, -7 / 2, 7.0 / 2, 1 << 40, 9223372036854775807 + 0,"
    " abs(-12), 0x7fffffff * 3, coalesce(NULL, 'c'), nullif(3, 3),"
    " cast('12.5e3' AS REAL), cast('  42xyz' AS INTEGER), 1e300 * 1e10,"
    " round(2.5), round(-2.5), 0.1 + 0.2, 1.0 / 3, 100.0 / 7.0 * 7.0",
    "SELECT d.name, (SELECT count(*) FROM emp e WHERE e.dept = d.id AND"
    " e.salary > d.budget / 2) FROM dept d WHERE d.id IN (SELECT dept FROM"
    " emp GROUP BY dept HAVING avg(age) > 40) ORDER BY 2 DESC, 1",
    "SELECT date('now'), datetime(2460000.25), strftime('%Y-%m-%d %H:%M:%f',"
    " '2026-02-28 23:59:59.5', '+1 day'), julianday('2000-01-01'),"
    " unixepoch('2026-12-17')",
    "SELECT quote(name), quote(salary), char(65 + id % 26), unicode(name),"
    " zeroblob(2), length(randomblob(5)) FROM emp WHERE id BETWEEN 100 AND 104",
};

int main(void) {
  check(sqlite3_config(SQLITE_CONFIG_HEAP, Heap, (int)sizeof(Heap), 64),
        "heap");
  check(sqlite3_initialize(), "initialize");
  check(sqlite3_open(":memory:", &Db), "open");
  fill();
  for (unsigned I = 0; I < sizeof(Queries) / sizeof(Queries[0]); ++I)
    query(Queries[I]);
  exec("UPDATE emp SET salary = salary * 1.1 WHERE dept IN (2, 5);"
       "DELETE FROM sale WHERE amount % 3 = 0;"
       "DELETE FROM emp WHERE age > 60;");
  printf("changes %d total %d\n", sqlite3_changes(Db),
         sqlite3_total_changes(Db));
  query("SELECT count(*), sum(amount), avg(amount) FROM sale");
  query("SELECT dept, count(*), round(avg(salary), 3) FROM emp GROUP BY dept"
        " ORDER BY dept");
  query("PRAGMA integrity_check");
  check(sqlite3_close(Db), "close");
  printf("%s\n", Failed ? "FAILED" : "done");
  return Failed;
}
