<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Window</name>
    <message>
        <source>Analysing URL...</source>
        <translation>正在分析网址...</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>正在下载...</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The program is downloading videos, Exit now?</source>
        <translation>程序正在下载视频，现在退出吗？</translation>
    </message>
    <message>
        <source>Download the Video Now!</source>
        <translation>立即下载视频！</translation>
    </message>
    <message>
        <source>Download the video from URL</source>
        <translation>从网址下载视频</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Video address</source>
        <translation>视频地址</translation>
    </message>
    <message>
        <source>The video was saved as %1</source>
        <translation>视频已保存为 %1</translation>
    </message>
    <message>
        <source>%1% — %2</source>
        <translation>%1% — %2</translation>
    </message>
    <message>
        <source>%1 %2 — %3</source>
        <translation>%1 %2 — %3</translation>
    </message>
    <message>
        <source>The open window keeps the options it was started with; close it to start with these</source>
        <translation>已打开的窗口保留其启动时的选项；关闭它才能以这些选项启动</translation>
    </message>
    <message>
        <source>The open window does not answer; opening another</source>
        <translation>已打开的窗口没有响应；正在打开另一个</translation>
    </message>
    <message>
        <source>Video saved</source>
        <translation>视频已保存</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>下载失败</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>打开文件夹</translation>
    </message>
</context>
</TS>
