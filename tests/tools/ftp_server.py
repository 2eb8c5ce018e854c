#!/usr/bin/python3
"""A loopback FTP server for the publishing tests (pyftpdlib).

Serves --root to one user on 127.0.0.1 at a free port, which it writes to
--port-file once it listens. Every file it receives completely is appended
to --stor-log as its path below the root. --fault makes it misbehave in one
way: refuse-stor, 552-after-data, no-chmod, list-dos, list-hostile,
list-empty, slow-list, slow-stor, no-mlsd, refuse-mkd, drop-data (the data
connection of an upload is reset after its first bytes), drop-connection
(the control connection goes too, without an answer), refuse-rnto.
A file received under one name and then renamed is logged under the name
it was renamed to; --upload-log lists every STOR's path as it was asked.
"""
import argparse
import os
import re
import socket
import struct
import sys
import time

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.handlers import DTPHandler, FTPHandler
from pyftpdlib.servers import FTPServer

parser = argparse.ArgumentParser()
parser.add_argument("--root", required=True)
parser.add_argument("--user", default="tester")
parser.add_argument("--password", default="secret")
parser.add_argument("--port-file", required=True)
parser.add_argument("--stor-log", default="")
parser.add_argument("--fault", default="")
parser.add_argument("--upload-log", default="")
args = parser.parse_args()
fault = args.fault


class TestFS(AbstractedFS):
    def format_list(self, basedir, listing, ignore_err=True):
        if fault == "list-dos":
            for name in listing:
                path = os.path.join(basedir, name)
                if os.path.isdir(path):
                    yield ("01-31-24  09:15PM       <DIR>          %s\r\n" % name).encode("utf8")
                else:
                    yield ("01-31-24  09:15PM       %14d %s\r\n" % (os.path.getsize(path), name)).encode("utf8")
            yield b"this line is not a listing line\r\n"
            return
        if fault == "list-hostile":
            yield b"-rw-r--r--   1 owner group 10 Jan 01 12:00 ../../escape.txt\r\n"
            yield b"-rw-r--r--   1 owner group 10 Jan 01 12:00 ..\r\n"
            yield b"garbage\r\n"
        if fault == "list-empty":
            return
        yield from AbstractedFS.format_list(self, basedir, listing, ignore_err)


class DroppingDTP(DTPHandler):
    """Resets the data connection of an upload once some bytes came."""

    def handle_read(self):
        DTPHandler.handle_read(self)
        if self.receive and self.tot_bytes_received >= 8192 and not self._closed:
            # A reset, not an orderly close: the client's writes fail.
            self.socket.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
            self.transfer_finished = False
            self._resp = ("426 Connection closed; transfer aborted.", None)
            if fault == "drop-connection":
                # Both connections reset, no answer on either.
                control = self.cmd_channel
                control.socket.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
                self.cmd_channel = None
                control.data_channel = None
                control.close()
                if self.file_obj is not None and not self.file_obj.closed:
                    self.file_obj.close()
                self.del_channel()
                self.socket.close()
                self._closed = True
                return
            self.close()

    handle_read_event = handle_read


class TestHandler(FTPHandler):
    fail_next_transfer = False
    abstracted_fs = TestFS

    def respond(self, resp, logfun=None):
        if self.fail_next_transfer and resp.startswith("226"):
            resp = self.fail_next_transfer
            self.fail_next_transfer = False
        if logfun is None:
            FTPHandler.respond(self, resp)
        else:
            FTPHandler.respond(self, resp, logfun)

    received = {}

    def ftp_STOR(self, file, mode="w"):
        if args.upload_log:
            relative = os.path.relpath(file, os.path.realpath(args.root))
            with open(args.upload_log, "a", encoding="utf8") as log:
                log.write(relative + "\n")
        if fault == "slow-stor":
            time.sleep(0.3)
        if fault == "refuse-stor":
            self.respond("553 Could not create file.")
            return
        if fault == "552-after-data":
            self.fail_next_transfer = "552 Quota exceeded; the file was not kept."
        return FTPHandler.ftp_STOR(self, file, mode)

    def ftp_MKD(self, path):
        if fault == "refuse-mkd":
            self.respond("550 Permission denied.")
            return
        return FTPHandler.ftp_MKD(self, path)

    def ftp_LIST(self, path):
        if fault == "slow-list":
            time.sleep(1.5)
        return FTPHandler.ftp_LIST(self, path)

    def ftp_MLSD(self, path):
        if fault == "slow-list":
            time.sleep(1.5)
        return FTPHandler.ftp_MLSD(self, path)

    def ftp_RNTO(self, path):
        if fault == "refuse-rnto":
            self._rnfr = None
            self.respond("553 Renaming is not allowed.")
            return
        source = self._rnfr
        result = FTPHandler.ftp_RNTO(self, path)
        if source in TestHandler.received and not os.path.exists(source) and os.path.exists(path):
            del TestHandler.received[source]
            self.log_stored(path)
        return result

    def log_stored(self, file):
        if args.stor_log:
            relative = os.path.relpath(file, os.path.realpath(args.root))
            with open(args.stor_log, "a", encoding="utf8") as log:
                log.write(relative + "\n")

    def on_file_received(self, file):
        if fault == "552-after-data":
            return
        # A temporary name of the uploader is logged once renamed.
        if re.fullmatch(r"\.?brisel-upload(-[0-9a-f]{12})?", os.path.basename(os.path.dirname(file))):
            TestHandler.received[file] = True
            return
        self.log_stored(file)


if fault in ("list-dos", "list-hostile", "no-mlsd", "list-empty"):
    TestHandler.proto_cmds = dict(TestHandler.proto_cmds)
    TestHandler.proto_cmds.pop("MLSD", None)
    TestHandler.proto_cmds.pop("MLST", None)
if fault in ("drop-data", "drop-connection"):
    TestHandler.dtp_handler = DroppingDTP
if fault == "no-chmod":
    TestHandler.proto_cmds = dict(TestHandler.proto_cmds)
    TestHandler.proto_cmds.pop("SITE CHMOD", None)

authorizer = DummyAuthorizer()
authorizer.add_user(args.user, args.password, os.path.realpath(args.root), perm="elradfmwMT")
TestHandler.authorizer = authorizer
TestHandler.passive_ports = None
TestHandler.banner = "Test server ready."
server = FTPServer(("127.0.0.1", 0), TestHandler)
port = server.socket.getsockname()[1]
with open(args.port_file + ".tmp", "w") as out:
    out.write(str(port))
os.rename(args.port_file + ".tmp", args.port_file)
sys.stdout.flush()
server.serve_forever(timeout=0.2, blocking=True, handle_exit=True)
