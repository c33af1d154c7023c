<?xml version="1.0" encoding="utf-8"?>
<!-- 書き出した Wisp 設定を表で表示するスタイルシート -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="utf-8"/>
  <xsl:template match="/OruProject">
    <html>
      <head><title>Wisp 設定</title></head>
      <body>
        <xsl:for-each select="Middle-Wisp">
          <h1>Wisp 設定 (ライブラリ版数 <xsl:value-of select="@libversion"/>)</h1>
          <table border="1">
            <tr><th>項目</th><th>値</th></tr>
            <tr><td>Wispを使用する</td><td><xsl:value-of select="General/CFG_WISP_USE"/></td></tr>
            <tr><td>最大接続デバイス数</td><td><xsl:value-of select="General/Basic/CFG_WISP_MAX_CON_DEV_NUM"/></td></tr>
            <tr><td>最大GATTアトリビュート数</td><td><xsl:value-of select="General/Basic/CFG_WISP_MAX_GATT_ATTR_NUM"/></td></tr>
            <tr><td>MTU(Bytes)</td><td><xsl:value-of select="General/Basic/CFG_WISP_MTU"/></td></tr>
            <tr><td>RPA間隔(秒)</td><td><xsl:value-of select="General/Basic/CFG_WISP_RPA_INTERVAL"/></td></tr>
          </table>
        </xsl:for-each>
      </body>
    </html>
  </xsl:template>
</xsl:stylesheet>
