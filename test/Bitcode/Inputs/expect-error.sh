#!/bin/sh
# Usage: expect-error.sh WORKDIR REASON MUTATOR-OPTION...
# Changes WORKDIR/small.bc with kgen-bcmutate and checks that reading the
# result ends with exit code 3, message 33302 and the reason REASON.
dir=$1
reason=$2
shift 2
kgen-bcmutate "$dir/small.bc" -o "$dir/case.bc" "$@" || exit 1
kgen-dis -print-reason-of-bitcode-error "$dir/case.bc" -o /dev/null 2> "$dir/case.err"
status=$?
if [ $status -ne 3 ] || ! grep -qxF "Reason : $reason" "$dir/case.err" ||
   ! grep -q "F0533302:" "$dir/case.err"; then
  echo "expected exit 3 and reason '$reason' for: $*"
  echo "got exit $status:"
  cat "$dir/case.err"
  exit 1
fi
