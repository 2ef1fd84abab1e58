; The statistics and dump files of the flow-sensitive analysis, the option
; block each analysis object writes into them, and the query limit.
; RUN: kgen-as %s -o %t.bc
; RUN: rm -rf %t.dir && mkdir %t.dir && cd %t.dir
; RUN: kgenvekt -march=vekt -o /dev/null %t.bc -disable-all-velmor-passes \
; RUN:   -remember-union-ref-function -fsaa -fsaa -aa-eval -fsaa-stat \
; RUN:   -print-all-alias-modref-info 2>&1 | FileCheck --check-prefix=ALL %s
; RUN: FileCheck --check-prefix=STAT --match-full-lines %s < fsaa.stat
; RUN: not ls fsaa.dump

; Two analysis objects write two option blocks; the counters follow.
; STAT:      [Options] {
; STAT-NEXT:   FSAAname: fsaa
; STAT-NEXT:   FSAAdump: 0
; STAT-NEXT:   FSAAstat: 1
; STAT-NEXT:   FSAAdebug: 0
; STAT-NEXT:   FSAAcheck: 0
; STAT-NEXT:   FSAAnoalias: 0
; STAT-NEXT:   FSAAnoglobalalias: 0
; STAT-NEXT:   FSAAdisabled: 0
; STAT-NEXT:   FSAAfield: 0
; STAT-NEXT:   FSAAaddresstaken: 0
; STAT-NEXT:   FSAAusetype: 3
; STAT-NEXT:   FSAAconsider_union_members_at_using_type: 1
; STAT-NEXT:   FSAAusetypedisabled: 0
; STAT-NEXT:   FSAAmaxiteration: 0
; STAT-NEXT:   FSAAmaxstate: 0
; STAT-NEXT:   FSAAmaxptr: 0
; STAT-NEXT:   FSAAmaxptm: 0
; STAT-NEXT:   FSAAmaxlocset: 0
; STAT-NEXT: }
; STAT-EMPTY:
; STAT-NEXT: [Options] {
; STAT:      pta run time (sec)
; STAT-NEXT:   elapsed: {{[0-9.]+}}
; STAT-NEXT:   user: {{[0-9.]+}}
; STAT-NEXT:   sys: {{[0-9.]+}}
; STAT-NEXT:   mem: {{-?[0-9]+}}
; STAT:      num_query: 3
; STAT-NEXT: num_query_noalias: 3
; STAT-NEXT: num_query_mayalias: 0
; STAT-NEXT: num_query_mustalias: 0
; STAT-NEXT: num_query_basic_aa_may: 3
; STAT-NEXT: num_query_compatible_type: 0
; STAT-NEXT: num_query_point_to_sameloc: 0

; ALL: NoAlias: i16* %q, i32* %p
; ALL: NoAlias: i32* %p, i64* %s
; ALL: NoAlias: i16* %q, i64* %s

; With -fsaa-max-query=1 only the first query is refined; -fsaa-name names
; the files and -fsaa-dump=1 writes the dump, which starts with the option
; block.
; RUN: kgenvekt -march=vekt -o /dev/null %t.bc -disable-all-velmor-passes \
; RUN:   -remember-union-ref-function -fsaa -aa-eval -fsaa-max-query=1 \
; RUN:   -fsaa-name=limit -fsaa-stat -fsaa-dump=1 -fsaa-debug=7 \
; RUN:   -print-all-alias-modref-info 2>&1 | FileCheck --check-prefix=LIMIT %s
; RUN: FileCheck --check-prefix=LIMITSTAT %s < limit.stat
; RUN: FileCheck --check-prefix=DUMP --match-full-lines %s < limit.dump
; LIMIT: NoAlias: i16* %q, i32* %p
; LIMIT: MayAlias: i32* %p, i64* %s
; LIMIT: MayAlias: i16* %q, i64* %s
; LIMITSTAT: num_query: 3
; LIMITSTAT-NEXT: num_query_noalias: 1
; DUMP:      [Options] {
; DUMP-NEXT:   FSAAname: limit
; DUMP-NEXT:   FSAAdump: 1
; DUMP-NEXT:   FSAAstat: 1
; DUMP-NEXT:   FSAAdebug: 7
; DUMP:      [pta run] {

target datalayout = "e-p:32:32-i64:32"

define void @types(i32* %p, i16* %q, i64* %s) {
  store i32 0, i32* %p
  store i16 0, i16* %q
  store i64 0, i64* %s
  ret void
}
